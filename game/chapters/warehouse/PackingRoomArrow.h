#pragma once
// An arrow of packing lane 1: the up arrow moves the selected box by +1.25
// on local y, the down arrow the opposite way. The lane's boxes fill answer
// slots 1 and 2.
#include "game/chapters/warehouse/PackingRoom.h"

namespace game {

class PackingRoomArrow : public PackingLaneArrow<PackingRoomArrow> {
public:
    using Box = PackingRoom;
    static constexpr LaneArrowNames kNames{"currentBoxObject", "BoxPositionFilled"};
    static constexpr LaneMove kMove{1, 1.25f, 1};
    EQ_FIELDS_EXTENDING(PackingRoomArrow, PackingLaneArrow<PackingRoomArrow>)
};

extern template class PackingLaneArrow<PackingRoomArrow>;

}  // namespace game
