#pragma once
// A key of the four-position square lock (tag "Num Button", or the "Back Button").
#include <array>

#include "engine/ClassValues.h"
#include "engine/SceneRules.h"
#include "game/locks/KeypadButton.h"

namespace game {

class SquareLockButton : public KeypadButton<SquareLockButton, int, 4> {
public:
    using Base = KeypadButton<SquareLockButton, int, 4>;

    // The digits typed so far, shared by every square lock; chapter starts clear them.
    static inline int pos1value = 0, pos2value = 0, pos3value = 0, pos4value = 0;
    EQ_CLASS_VALUES(SquareLockButton, pos1value, pos2value, pos3value, pos4value)

    eng::Ref<eng::Renderer> Pos1, Pos2, Pos3, Pos4;  // the display
    EQ_FIELDS_EXTENDING(SquareLockButton, Base, Pos1, Pos2, Pos3, Pos4)

    static void describeRules(eng::Rules<SquareLockButton>& rules) { rules.servesTag("Num Button"); }

    static int& counter();
    static std::array<Typed*, 4> typed();
    std::array<eng::Ref<eng::Renderer>*, 4> positions();
};

}  // namespace game
