#include "game/interaction/UIObjectRotate.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace game {

void UIObjectRotate::update() {
    eng::Transform& t = transform();
    // Multiplied on the right: the turn is about the object's own up axis.
    t.setLocalRotation(t.localRotation() *
                       eng::Quat::axisAngle({0, 1, 0}, kDegreesPerSecond * world().time().deltaTime));
}

}  // namespace game
