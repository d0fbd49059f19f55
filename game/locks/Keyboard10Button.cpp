/*
 * Supplies what is particular to the ten-key pad: its counter in PlayerController, and its letters
 * and display places in matching order, so index 0 means key1value1 and Pos1.
 */
#include "game/locks/Keyboard10Button.h"

#include <string>

#include "engine/Log.h"
#include "game/interaction/PlayerController.h"

namespace game {

int& Keyboard10Button::counter() { return PlayerController::key10count; }

std::array<Keyboard10Button::Typed*, 10> Keyboard10Button::typed() {
    return {&key1value1, &key2value1, &key3value1, &key4value1, &key5value1,
            &key6value1, &key7value1, &key8value1, &key9value1, &key10value1};
}

std::array<eng::Ref<eng::Renderer>*, 10> Keyboard10Button::positions() {
    return {&Pos1, &Pos2, &Pos3, &Pos4, &Pos5, &Pos6, &Pos7, &Pos8, &Pos9, &Pos10};
}

// The base step runs first, so the logged count is the one it leaves.
void Keyboard10Button::Back() {
    Base::Back();
    eng::log::info("Count is " + std::to_string(counter()));
}

}  // namespace game
