#include "game/camera/FocusObject.h"

#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/camera/Required.h"
#include "game/interaction/PlayerController.h"

namespace game {

namespace {
constexpr float kMoveSeconds = 1;
}

void FocusObject::FocusObj() { startRoutine(focus()); }

eng::Routine FocusObject::focus() {
    // 1. Hold input while the camera flies; switch the object's collider off so
    //    taps reach the parts inside it.
    PlayerController::playerClickOn = false;
    PlayerController::inFocus = 3;
    currentCam = world().rendering().mainCamera();
    focusCollider = object().get<eng::Collider>();
    if (eng::Collider* own = focusCollider.get()) own->enabled = false;

    // 2. Fly to the close-up pose. Without a pose (or a camera) the close-up
    //    still runs its course, so the pinch can end it.
    eng::Camera* cam = currentCam.get();
    if (!pos)
        reportUnset(*this, "FocusObject.pos");
    else if (cam) {
        eng::tween::move(cam->object(), pos->Position, kMoveSeconds);
        eng::tween::rotate(cam->object(), pos->Rotation, kMoveSeconds);
        eng::tween::orthoSize(*cam, pos->orthoSize, kMoveSeconds);
    }
    co_await eng::Wait(kMoveSeconds);

    // 3. The close-up is shown.
    PlayerController::inFocus = 1;
    PlayerController::playerClickOn = true;
}

}  // namespace game
