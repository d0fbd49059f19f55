#pragma once
// An arrow of packing lane 3: the up arrow moves the selected box by -1.25
// on local y, the down arrow the opposite way. The lane's boxes fill answer
// slots 5 and 6.
#include "game/chapters/warehouse/Pack3.h"

namespace game {

class PackArrow3 : public PackingLaneArrow<PackArrow3> {
public:
    using Box = Pack3;
    static constexpr LaneArrowNames kNames{"currentBoxObject3", "BoxPositionFilled3"};
    static constexpr LaneMove kMove{1, -1.25f, 5};
    EQ_FIELDS_EXTENDING(PackArrow3, PackingLaneArrow<PackArrow3>)
};

extern template class PackingLaneArrow<PackArrow3>;

}  // namespace game
