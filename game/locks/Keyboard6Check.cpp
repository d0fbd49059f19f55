#include "game/locks/Keyboard6Check.h"

namespace game {

void Keyboard6Check::CheckPin() {}  // the keypad itself fills this in

}  // namespace game
