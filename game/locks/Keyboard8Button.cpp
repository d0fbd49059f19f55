#include "game/locks/Keyboard8Button.h"

namespace game {

void Keyboard8Button::Clicked() {}  // the keypad itself fills this in
void Keyboard8Button::Back() {}     // the keypad itself fills this in

}  // namespace game
