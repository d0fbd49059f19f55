#pragma once
// An arrow of packing lane 2: the up arrow moves the selected box by +1.25
// on local y, the down arrow the opposite way. The lane's boxes fill answer
// slots 3 and 4.
#include "game/chapters/warehouse/Pack2.h"

namespace game {

class PackArrow2 : public PackingLaneArrow<PackArrow2> {
public:
    using Box = Pack2;
    static constexpr LaneArrowNames kNames{"currentBoxObject2", "BoxPositionFilled2"};
    static constexpr LaneMove kMove{1, 1.25f, 3};
    EQ_FIELDS_EXTENDING(PackArrow2, PackingLaneArrow<PackArrow2>)
};

extern template class PackingLaneArrow<PackArrow2>;

}  // namespace game
