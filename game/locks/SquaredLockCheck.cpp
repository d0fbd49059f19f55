#include "game/locks/SquaredLockCheck.h"

#include "game/interaction/PlayerController.h"

namespace game {

void SquaredLockCheck::CheckPin() {
    if (!codeEntered()) return playSound("Wrong Answer");
    playSound("Right Answer");
    unlock();
    PlayerController::count = 0;  // the next digit starts a new entry at position 1
    showAfterDone(afterDone);
}

std::array<const int*, 4> SquaredLockCheck::code() const { return {&digit1, &digit2, &digit3, &digit4}; }

}  // namespace game
