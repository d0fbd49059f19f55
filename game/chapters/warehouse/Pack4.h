#pragma once
// A box of packing lane 4. The lane lies on its side and counts from the left.
#include "game/chapters/warehouse/PackingLane.h"

namespace game {

class PackArrow4;

class Pack4 : public PackingLaneBox<Pack4> {
public:
    using Arrow = PackArrow4;
    static constexpr LaneBoxNames kNames{"boxPositions4", "up4", "down4", "upPosition4", "downPosition4", "box1Pos4", "box2Pos4"};
    EQ_FIELDS_EXTENDING(Pack4, PackingLaneBox<Pack4>)
};

extern template class PackingLaneBox<Pack4>;

}  // namespace game
