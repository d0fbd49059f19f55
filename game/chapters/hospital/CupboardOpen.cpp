/*
 * Turns each door to its own z angle, and switches the cupboard's collider off so that the swing
 * is not started twice.
 */
#include "game/chapters/hospital/CupboardOpen.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void CupboardOpen::onTapDown() {
    playSound("Cupboard Open");
    steps::setOwnCollider(object(), false);
    steps::turn(Left, *this, "CupboardOpen.Left", {0, 0, static_cast<float>(zL)}, kSwingTime);
    steps::turn(Right, *this, "CupboardOpen.Right", {0, 0, static_cast<float>(zR)}, kSwingTime);
}

}  // namespace game
