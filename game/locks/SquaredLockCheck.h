#pragma once
// The enter key of the four-position square lock.
// The tap handler calls CheckPin when "Enter Button" is tapped.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/locks/KeypadCheck.h"
#include "game/locks/SquareLockButton.h"

namespace game {

class SquaredLockCheck : public KeypadCheck<SquaredLockCheck, SquareLockButton> {
public:
    using Base = KeypadCheck<SquaredLockCheck, SquareLockButton>;

    // The code, position 1 first.
    int digit1 = 0, digit2 = 0, digit3 = 0, digit4 = 0;
    eng::Ref<eng::SceneObject> afterDone;  // shown once the code is right
    EQ_FIELDS_EXTENDING(SquaredLockCheck, Base, digit1, digit2, digit3, digit4, afterDone)

    virtual void CheckPin();

    std::array<const int*, 4> code() const;
};

}  // namespace game
