/*
 * Slides the bed along its local y to kOutY on a tap and switches its collider off.
 */
#include "game/chapters/hospital/MRIBedMove.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void MRIBedMove::onTapDown() {
    playSound("Bag Scan");
    eng::tween::localMoveAxis(object(), 1, kOutY, kSlideTime);
    steps::setOwnCollider(object(), false);
}

}  // namespace game
