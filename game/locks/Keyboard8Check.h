#pragma once
// The enter key of the eight-key pad.
// The tap handler calls CheckPin when "Enter Button" is tapped.
#include <array>
#include <string>

#include "game/locks/Keyboard8Button.h"
#include "game/locks/KeypadCheck.h"

namespace game {

class Keyboard8Check : public KeypadCheck<Keyboard8Check, Keyboard8Button> {
public:
    using Base = KeypadCheck<Keyboard8Check, Keyboard8Button>;

    // The code, position 1 first.
    std::string letter1, letter2, letter3, letter4, letter5, letter6, letter7, letter8;
    int done = 0;  // 1 once solved in this visit: a right code then only sounds right
    EQ_FIELDS_EXTENDING(Keyboard8Check, Base, letter1, letter2, letter3, letter4, letter5, letter6, letter7, letter8,
                        done)

    virtual void CheckPin();

    std::array<const std::string*, 8> code() const;
};

}  // namespace game
