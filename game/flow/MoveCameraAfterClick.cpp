/*
 * Flies the main camera to the stored pose, with the whole seconds of timeToMove passed through
 * the access options first.
 */
#include "game/flow/MoveCameraAfterClick.h"

#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "game/flow/AccessOptions.h"

namespace game {

void MoveCameraAfterClick::movingCamera() {
    eng::log::info("Working here");
    eng::Camera* camera = world().rendering().mainCamera();
    // Both are needed for the flight; when both are missing, the message names pos.
    if (!camera || !pos) {
        eng::log::error("MoveCameraAfterClick on " + object().path() + ": " + (pos ? "no main camera" : "pos is not set"));
        return;
    }
    flyCamera(*camera, pos->Position, pos->Rotation, pos->orthoSize,
              AccessOptions::flightTime(static_cast<float>(timeToMove)));
}

}  // namespace game
