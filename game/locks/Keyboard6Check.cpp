#include "game/locks/Keyboard6Check.h"

#include "game/interaction/PlayerController.h"

namespace game {

void Keyboard6Check::CheckPin() {
    if (!codeEntered()) return playSound("Wrong Answer");
    playSound("Right Answer");
    unlock();
    PlayerController::key6count = 0;  // the next letter starts a new entry at position 1
    showAfterDone(afterDone);
}

std::array<const std::string*, 6> Keyboard6Check::code() const {
    return {&letter1, &letter2, &letter3, &letter4, &letter5, &letter6};
}

}  // namespace game
