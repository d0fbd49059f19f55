/*
 * Gives the six-key pad its own counter in PlayerController, with pointers to its class-wide
 * letters and this key's display renderers, in position order.
 */
#include "game/locks/Keyboard6Button.h"

#include "game/interaction/PlayerController.h"

namespace game {

int& Keyboard6Button::counter() { return PlayerController::key6count; }

std::array<Keyboard6Button::Typed*, 6> Keyboard6Button::typed() {
    return {&key1value2, &key2value2, &key3value2, &key4value2, &key5value2, &key6value2};
}

std::array<eng::Ref<eng::Renderer>*, 6> Keyboard6Button::positions() {
    return {&Pos1, &Pos2, &Pos3, &Pos4, &Pos5, &Pos6};
}

}  // namespace game
