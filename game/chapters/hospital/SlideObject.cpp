#include "game/chapters/hospital/SlideObject.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "game/interaction/PlayerController.h"

namespace game {

void SlideObject::start() {
    const eng::Vec3 p = object().transform().position();
    x = p.x, y = p.y, z = p.z;
}

void SlideObject::follow(const eng::Drag& drag) {
    PlayerController::playerClickOn = false;
    eng::Camera* camera = world().rendering().mainCamera();
    if (!camera) return;
    // Where the finger's ray meets the level plane the object lies in; a ray
    // along the plane meets it nowhere, and the object stays.
    const eng::Ray ray = camera->screenPointToRay(drag.screenPosition);
    if (std::abs(ray.direction.y) < 1e-4f) return;
    const float along = (y - ray.origin.y) / ray.direction.y;
    endPosition = ray.origin + ray.direction * along;
    object().transform().setPosition({endPosition.x, y, endPosition.z});
}

void SlideObject::onDragEnd(const eng::Drag& drag) {
    follow(drag);
    PlayerController::playerClickOn = true;
}

}  // namespace game
