/*
 * Connects the shared keypad logic to the square lock's counter, typed values and display, the
 * last two in matching position order.
 */
#include "game/locks/SquareLockButton.h"

#include "game/interaction/PlayerController.h"

namespace game {

int& SquareLockButton::counter() { return PlayerController::count; }

std::array<SquareLockButton::Typed*, 4> SquareLockButton::typed() {
    return {&pos1value, &pos2value, &pos3value, &pos4value};
}

std::array<eng::Ref<eng::Renderer>*, 4> SquareLockButton::positions() { return {&Pos1, &Pos2, &Pos3, &Pos4}; }

}  // namespace game
