/*
 * Binds the eight-key pad to its counter, letters and display; the counter and letters are
 * class-wide, while the Pos renderers are fields of the single key.
 */
#include "game/locks/Keyboard8Button.h"

#include "game/interaction/PlayerController.h"

namespace game {

int& Keyboard8Button::counter() { return PlayerController::key8count; }

std::array<Keyboard8Button::Typed*, 8> Keyboard8Button::typed() {
    return {&key1value, &key2value, &key3value, &key4value, &key5value, &key6value, &key7value, &key8value};
}

std::array<eng::Ref<eng::Renderer>*, 8> Keyboard8Button::positions() {
    return {&Pos1, &Pos2, &Pos3, &Pos4, &Pos5, &Pos6, &Pos7, &Pos8};
}

}  // namespace game
