#pragma once
// A box of packing lane 2. The lane counts its positions from the bottom.
#include "game/chapters/warehouse/PackingLane.h"

namespace game {

class PackArrow2;

class Pack2 : public PackingLaneBox<Pack2> {
public:
    using Arrow = PackArrow2;
    static constexpr LaneBoxNames kNames{"boxPositions2", "up2", "down2", "upPosition2", "downPosition2", "box1Pos2", "box2Pos2"};
    EQ_FIELDS_EXTENDING(Pack2, PackingLaneBox<Pack2>)
};

extern template class PackingLaneBox<Pack2>;

}  // namespace game
