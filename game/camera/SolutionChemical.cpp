/*
 * Flies the camera back to the pose PlayerController saved, and clears the focus and turn-lock
 * state once the flight's wait is over. setUp and onEnable both claim the shared instance, through
 * which HandleOpen reaches ComeBack.
 */
#include "game/camera/SolutionChemical.h"

#include "engine/SceneObject.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Required.h"
#include "game/flow/AccessOptions.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 1;
}

void SolutionChemical::setUp() { solutionChemicalInstance.takeOver(*this); }
void SolutionChemical::onEnable() { solutionChemicalInstance.takeOver(*this); }

void SolutionChemical::ComeBack() { startRoutine(ComingBack()); }

eng::Routine SolutionChemical::ComingBack() {
    // Fly back to the pose saved when the close-up began.
    oldPos = PlayerController::camPosBeforeHit;
    oldRot = PlayerController::camRotBeforeHit;
    oldOrtho = PlayerController::camOrthoBeforeHit;
    const float flight = AccessOptions::flightTime(kMoveSeconds);
    // An unset camera skips only the flight; the wait and the release below still run.
    if (eng::Camera* cam = required(camToOld, *this, "SolutionChemical.camToOld"))
        PlayerController::flyToPoseBeforeHit(*cam, flight);
    // Waiting the same adjusted time as the flight keeps the room turn locked while the camera
    // moves.
    co_await eng::Wait(flight);

    // Back in the room view, free to turn again.
    PlayerController::inFocus = 0;
    CameraRotation::CameraRotationScript = true;
    CameraRotation::cameraRotationOn = 0;
}

}  // namespace game
