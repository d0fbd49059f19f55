/*
 * Rotates the lid open on a tap and switches its collider off against further taps.
 */
#include "game/chapters/hospital/DentalFileTop.h"

#include "engine/Tween.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void DentalFileTop::onTapDown() {
    eng::tween::localRotate(object(), {170, 0, 0}, 1);
    steps::setOwnCollider(object(), false);
}

}  // namespace game
