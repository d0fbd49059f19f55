#pragma once
// The enter key of the six-key pad.
// The tap handler calls CheckPin when "Enter Button" is tapped.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/locks/Keyboard6Button.h"
#include "game/locks/KeypadCheck.h"

namespace game {

class Keyboard6Check : public KeypadCheck<Keyboard6Check, Keyboard6Button> {
public:
    using Base = KeypadCheck<Keyboard6Check, Keyboard6Button>;

    // The code, position 1 first.
    std::string letter1, letter2, letter3, letter4, letter5, letter6;
    eng::Ref<eng::SceneObject> afterDone;  // shown once the code is right
    EQ_FIELDS_EXTENDING(Keyboard6Check, Base, letter1, letter2, letter3, letter4, letter5, letter6, afterDone)

    virtual void CheckPin();

    std::array<const std::string*, 6> code() const;
};

}  // namespace game
