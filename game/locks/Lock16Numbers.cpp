/*
 * Ties the shared keypad logic to this lock's counter, its class-wide typed values and its
 * display; typed and positions must list their entries in the same order.
 */
#include "game/locks/Lock16Numbers.h"

#include "game/interaction/PlayerController.h"

namespace game {

int& Lock16Numbers::counter() { return PlayerController::num16count; }

std::array<Lock16Numbers::Typed*, 16> Lock16Numbers::typed() {
    return {&pos1value16,  &pos2value16,  &pos3value16,  &pos4value16,  &pos5value16,  &pos6value16,
            &pos7value16,  &pos8value16,  &pos9value16,  &pos10value16, &pos11value16, &pos12value16,
            &pos13value16, &pos14value16, &pos15value16, &pos16value16};
}

std::array<eng::Ref<eng::Renderer>*, 16> Lock16Numbers::positions() {
    return {&Pos1, &Pos2,  &Pos3,  &Pos4,  &Pos5,  &Pos6,  &Pos7,  &Pos8,
            &Pos9, &Pos10, &Pos11, &Pos12, &Pos13, &Pos14, &Pos15, &Pos16};
}

// Back passes its counter plus one: counter 15 erases position 16 to 10, counter 14 erases
// position 15 to 0.
int Lock16Numbers::cleared(int position) { return position == 16 ? 10 : 0; }

}  // namespace game
