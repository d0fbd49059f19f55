#pragma once
// The fifth piece of the map, in the Common Ward: tapped, it shows the whole
// map for a while and brings the player back to the ward.
#include "game/chapters/hospital/MapPart.h"

namespace game {

class MapFifth : public MapPart {
public:
    EQ_FIELDS_EXTENDING(MapFifth, MapPart)

    void onTapDown() override { takeUp(); }

protected:
    std::span<const Step> steps() const override;
};

}  // namespace game
