#pragma once
// An arrow of packing lane 4: the up arrow moves the selected box by +1.25
// on local x, the down arrow the opposite way. The lane's boxes fill answer
// slots 7 and 8.
#include "game/chapters/warehouse/Pack4.h"

namespace game {

class PackArrow4 : public PackingLaneArrow<PackArrow4> {
public:
    using Box = Pack4;
    static constexpr LaneArrowNames kNames{"currentBoxObject4", "BoxPositionFilled4"};
    static constexpr LaneMove kMove{0, 1.25f, 7};
    EQ_FIELDS_EXTENDING(PackArrow4, PackingLaneArrow<PackArrow4>)
};

extern template class PackingLaneArrow<PackArrow4>;

}  // namespace game
