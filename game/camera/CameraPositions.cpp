/*
 * Starts three tweens of equal length and does not wait for them, so a caller that needs the
 * camera in place waits out the time itself, as FocusObject::focus does.
 */
#include "game/camera/CameraPositions.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace game {

void flyCamera(eng::Camera& camera, eng::Vec3 position, eng::Vec3 eulerAngles, float orthoSize, float seconds) {
    eng::tween::move(camera.object(), position, seconds);
    eng::tween::rotate(camera.object(), eulerAngles, seconds);
    eng::tween::orthoSize(camera, orthoSize, seconds);
}

}  // namespace game
