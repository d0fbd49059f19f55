#include "game/locks/Lock16Check.h"

namespace game {

void Lock16Check::CheckPin() {}  // the keypad itself fills this in

}  // namespace game
