#pragma once
// One of the nine numbered pads of a memory panel: a tap hands its number to
// its own panel, which tests the taps so far.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneRules.h"
#include "game/chapters/lab/CloneClickStart.h"

namespace game {

class CloneClickCheck : public eng::Behaviour {
public:
    int num = 0;                                   // the pad's number, 1..9
    eng::Ref<CloneClickStart> CloneClickStartObject;  // the panel this pad belongs to
    EQ_FIELDS(CloneClickCheck, num, CloneClickStartObject)
    static void describeRules(eng::Rules<CloneClickCheck>& rules);

    void onTapDown() override;
};

}  // namespace game
