#pragma once
// The enter key of the sixteen-number lock.
// The tap handler calls CheckPin when "Enter Button" is tapped.
#include <array>

#include "game/locks/KeypadCheck.h"
#include "game/locks/Lock16Numbers.h"

namespace game {

class Lock16Check : public KeypadCheck<Lock16Check, Lock16Numbers> {
public:
    using Base = KeypadCheck<Lock16Check, Lock16Numbers>;

    // The code, position 1 first.
    int digit1 = 0, digit2 = 0, digit3 = 0, digit4 = 0, digit5 = 0, digit6 = 0, digit7 = 0, digit8 = 0, digit9 = 0,
        digit10 = 0, digit11 = 0, digit12 = 0, digit13 = 0, digit14 = 0, digit15 = 0, digit16 = 0;
    int checkdone = 0;  // 1 once solved in this visit: a right code then only sounds right
    EQ_FIELDS_EXTENDING(Lock16Check, Base, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
                        digit10, digit11, digit12, digit13, digit14, digit15, digit16, checkdone)

    virtual void CheckPin();

    std::array<const int*, 16> code() const;
};

}  // namespace game
