#include "game/locks/SquareLockButton.h"

namespace game {

void SquareLockButton::Clicked() {}  // the keypad itself fills this in
void SquareLockButton::Back() {}     // the keypad itself fills this in

}  // namespace game
