/*
 * Checks the sixteen typed numbers against the code; a match runs the unlock effect while
 * checkdone is 0 and plays the right sound each time.
 */
#include "game/locks/Lock16Check.h"

namespace game {

void Lock16Check::CheckPin() {
    if (!codeEntered()) return playSound("Wrong Answer");
    unlockOnce(checkdone);
    playSound("Right Answer");
}

std::array<const int*, 16> Lock16Check::code() const {
    return {&digit1, &digit2,  &digit3,  &digit4,  &digit5,  &digit6,  &digit7,  &digit8,
            &digit9, &digit10, &digit11, &digit12, &digit13, &digit14, &digit15, &digit16};
}

}  // namespace game
