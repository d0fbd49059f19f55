/*
 * Releasing the tap starts a routine that copies PlayerController's saved pose, flies the camera
 * there, waits out the flight and only then gives the room view back its controls, changing room
 * last.
 */
#include "game/camera/CameraBack.h"

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Door.h"
#include "game/camera/Required.h"
#include "game/flow/AccessOptions.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 1;
}

void CameraBack::onTapReleased() {
    playSound("Pickup Item");
    startRoutine(CameraBackMove());
}

// What an empty name does is left to Door::OtherRooms.
void CameraBack::changeRoom() { Door::OtherRooms(nameRoom); }

eng::Routine CameraBack::CameraBackMove() {
    // Fly back to the pose saved when the close-up began.
    oldPos = PlayerController::camPosBeforeHit;
    oldRot = PlayerController::camRotBeforeHit;
    oldOrtho = PlayerController::camOrthoBeforeHit;
    // One figure times both the flight and the wait, so the controls come back as the camera
    // lands.
    const float flight = AccessOptions::flightTime(kMoveSeconds);
    if (eng::Camera* cam = required(camToOld, *this, "CameraBack.camToOld"))
        PlayerController::flyToPoseBeforeHit(*cam, flight);
    // Waits even with no camera to move, so the steps below still run.
    co_await eng::Wait(flight);

    // Back in the room view: turning allowed, the focus object tappable again.
    PlayerController::inFocus = 0;
    CameraRotation::CameraRotationScript = true;
    if (eng::SceneObject* focused = required(focusObject, *this, "CameraBack.focusObject"))
        if (auto* collider = focused->get<eng::Collider>()) collider->enabled = true;
    changeRoom();
}

}  // namespace game
