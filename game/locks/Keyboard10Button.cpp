#include "game/locks/Keyboard10Button.h"

namespace game {

void Keyboard10Button::Clicked() {}  // the keypad itself fills this in
void Keyboard10Button::Back() {}     // the keypad itself fills this in

}  // namespace game
