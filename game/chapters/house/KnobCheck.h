#pragma once
// One of the four kitchen stove knobs. A tap turns it a quarter, through the
// settings 1 to 4; the knobs at 2, 4, 1, 3 open the cupboard and show the hammer.
#include <array>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class KnobCheck : public eng::Behaviour {
public:
    // The setting of knob n, at n; slot 0 is never read.
    static inline std::array<int, 5> knobValue{0, 1, 1, 1, 1};
    static inline int done = 0;  // 1 once the cupboard is open
    EQ_CLASS_VALUES(KnobCheck, knobValue, done)

    static constexpr float kTilt = -13.4f;  // the knobs lean back on the stove's sloped front

    int knobNumber = 0;  // which knob, 1 to 4
    int value = 1;       // its setting now
    eng::Ref<eng::SceneObject> hammer;               // shown when the cupboard opens
    eng::Ref<eng::SceneObject> leftSide, rightSide;  // the cupboard doors
    EQ_FIELDS(KnobCheck, knobNumber, value, hammer, leftSide, rightSide)

    void start() override;
    void onTapDown() override;

private:
    void OpenCupboard();
};

}  // namespace game
