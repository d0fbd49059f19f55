#include "game/locks/SquaredLockCheck.h"

namespace game {

void SquaredLockCheck::CheckPin() {}  // the keypad itself fills this in

}  // namespace game
