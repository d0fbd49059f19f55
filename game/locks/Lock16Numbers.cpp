#include "game/locks/Lock16Numbers.h"

namespace game {

void Lock16Numbers::Clicked() {}  // the keypad itself fills this in
void Lock16Numbers::Back() {}     // the keypad itself fills this in

}  // namespace game
