/*
 * Compares the eight typed letters with this lock's code and, on a match, starts the unlock effect
 * only while done is 0.
 */
#include "game/locks/Keyboard8Check.h"

namespace game {

void Keyboard8Check::CheckPin() {
    if (!codeEntered()) return playSound("Wrong Answer");
    playSound("Right Answer");
    unlockOnce(done);
}

std::array<const std::string*, 8> Keyboard8Check::code() const {
    return {&letter1, &letter2, &letter3, &letter4, &letter5, &letter6, &letter7, &letter8};
}

}  // namespace game
