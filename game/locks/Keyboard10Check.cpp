#include "game/locks/Keyboard10Check.h"

namespace game {

void Keyboard10Check::CheckPin() {}  // the keypad itself fills this in

}  // namespace game
