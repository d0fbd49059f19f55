/*
 * Answers the enter key: a wrong code just sounds, a right one passes done to unlockOnce before
 * sounding.
 */
#include "game/locks/Keyboard10Check.h"

namespace game {

void Keyboard10Check::CheckPin() {
    if (!codeEntered()) return playSound("Wrong Answer");
    unlockOnce(done);
    playSound("Right Answer");
}

std::array<const std::string*, 10> Keyboard10Check::code() const {
    return {&letter1, &letter2, &letter3, &letter4, &letter5, &letter6, &letter7, &letter8, &letter9, &letter10};
}

}  // namespace game
