#pragma once
// The enter key of the ten-key pad.
// The tap handler calls CheckPin when "Enter Button" is tapped.
#include <array>
#include <string>

#include "game/locks/Keyboard10Button.h"
#include "game/locks/KeypadCheck.h"

namespace game {

class Keyboard10Check : public KeypadCheck<Keyboard10Check, Keyboard10Button> {
public:
    using Base = KeypadCheck<Keyboard10Check, Keyboard10Button>;

    // The code, position 1 first.
    std::string letter1, letter2, letter3, letter4, letter5, letter6, letter7, letter8, letter9, letter10;
    int done = 0;  // 1 once solved in this visit: a right code then only sounds right
    EQ_FIELDS_EXTENDING(Keyboard10Check, Base, letter1, letter2, letter3, letter4, letter5, letter6, letter7, letter8,
                        letter9, letter10, done)

    virtual void CheckPin();

    std::array<const std::string*, 10> code() const;
};

}  // namespace game
