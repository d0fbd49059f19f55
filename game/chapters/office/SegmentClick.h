#pragma once
// A single display segment that lights or goes dark on each tap.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class SegmentClick : public eng::Behaviour {
public:
    int x = 0;  // 0 dark, 1 lit; any other value ignores taps
    EQ_FIELDS(SegmentClick, x)

    void onTapDown() override;
};

}  // namespace game
