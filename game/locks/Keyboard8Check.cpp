#include "game/locks/Keyboard8Check.h"

namespace game {

void Keyboard8Check::CheckPin() {}  // the keypad itself fills this in

}  // namespace game
