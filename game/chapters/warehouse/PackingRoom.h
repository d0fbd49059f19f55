#pragma once
// A box of packing lane 1. The lane counts its positions from the bottom.
#include "game/chapters/warehouse/PackingLane.h"

namespace game {

class PackingRoomArrow;

class PackingRoom : public PackingLaneBox<PackingRoom> {
public:
    using Arrow = PackingRoomArrow;
    static constexpr LaneBoxNames kNames{"boxPosition", "up", "down", "upPosition", "downPosition", "box1Pos1", "box2Pos1"};
    EQ_FIELDS_EXTENDING(PackingRoom, PackingLaneBox<PackingRoom>)
};

extern template class PackingLaneBox<PackingRoom>;

}  // namespace game
