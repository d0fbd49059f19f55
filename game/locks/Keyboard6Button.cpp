#include "game/locks/Keyboard6Button.h"

namespace game {

void Keyboard6Button::Clicked() {}  // the keypad itself fills this in
void Keyboard6Button::Back() {}     // the keypad itself fills this in

}  // namespace game
