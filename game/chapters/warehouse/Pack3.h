#pragma once
// A box of packing lane 3. The lane runs the other way: it counts from the top, so
// its up arrow lowers a box.
#include "game/chapters/warehouse/PackingLane.h"

namespace game {

class PackArrow3;

class Pack3 : public PackingLaneBox<Pack3> {
public:
    using Arrow = PackArrow3;
    static constexpr LaneBoxNames kNames{"boxPositions3", "up3", "down3", "upPosition3", "downPosition3", "box1Pos3", "box2Pos3"};
    EQ_FIELDS_EXTENDING(Pack3, PackingLaneBox<Pack3>)
};

extern template class PackingLaneBox<Pack3>;

}  // namespace game
