#include "game/camera/FocusObject.h"

#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/camera/CameraPositions.h"
#include "game/camera/Required.h"
#include "game/flow/AccessOptions.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 1;
}

void FocusObject::FocusObj() { startRoutine(focus()); }

eng::Routine FocusObject::focus() {
    // Hold input while the camera flies; switch the object's collider off so
    //    taps reach the parts inside it.
    PlayerController::playerClickOn = false;
    PlayerController::inFocus = 3;
    currentCam = world().rendering().mainCamera();
    focusCollider = object().get<eng::Collider>();
    if (eng::Collider* own = focusCollider.get()) own->enabled = false;

    // Fly to the close-up pose. Without a pose (or a camera) the close-up
    //    still runs its course, so the pinch can end it.
    eng::Camera* cam = currentCam.get();
    const float flight = AccessOptions::flightTime(kMoveSeconds);
    if (!pos)
        reportUnset(*this, "FocusObject.pos");
    else if (cam)
        flyCamera(*cam, pos->Position, pos->Rotation, pos->orthoSize, flight);
    // Switched off mid-flight, the object ends this routine at the wait: leave
    // a close-up the pinch can end rather than input held for good.
    struct HandBack {
        bool shown = false;
        ~HandBack() {
            if (shown) return;
            PlayerController::inFocus = 1;
            PlayerController::playerClickOn = true;
        }
    } handBack;
    co_await eng::Wait(flight);

    // The close-up is shown.
    PlayerController::inFocus = 1;
    PlayerController::playerClickOn = true;
    handBack.shown = true;
}

}  // namespace game
