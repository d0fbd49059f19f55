/*
 * Plays the forklift's drive as one timed routine of 14 seconds, holding playerClickOn false from
 * the tap until the weight is shown.
 */
#include "game/chapters/warehouse/ForkliftMove.h"

#include "game/audio/AudioManager.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void ForkliftMove::onEnable() { steps::setOwnCollider(object(), true); }

void ForkliftMove::onTapDown() {
    PlayerController::playerClickOn = false;
    startSceneRoutine(Drive());
}

eng::Routine ForkliftMove::Drive() {
    playSound("Forklift");
    co_await eng::Wait(2);
    steps::setOwnCollider(object(), false);
    steps::move(FrontPart, *this, "ForkliftMove.FrontPart", kForkUp, 9);
    // The fork's move takes 9 seconds, so this wait leaves one second of stillness before the box
    // is lowered.
    co_await eng::Wait(10);
    steps::move(Box, *this, "ForkliftMove.Box", kBoxDown, 2);
    co_await eng::Wait(2);
    steps::show(Weight, *this, "ForkliftMove.Weight", true);
    setEnabled(false);
    PlayerController::playerClickOn = true;
}

}  // namespace game
