#include "game/camera/DoorOpen.h"

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"

namespace game {

void DoorOpen::onTapDown() { startSceneRoutine(OpenDoor()); }

eng::Routine DoorOpen::OpenDoor() {
    // Once only: the door stops taking taps, and swings open.
    if (auto* own = object().get<eng::Collider>()) own->enabled = false;
    playSound("Door Open");
    eng::Vec3 open{static_cast<float>(rotationX), static_cast<float>(rotationY), static_cast<float>(rotationZ)};
    eng::tween::localRotate(object(), open, 2);
    co_await eng::Wait(2);

    // The way on.
    if (eng::SceneObject* pass = required(DoorPass, *this, "DoorOpen.DoorPass")) pass->setActive(true);
}

}  // namespace game
