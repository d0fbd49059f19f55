/*
 * Converts between screen pixels and world points for an orthographic view, using the camera's
 * transform and the current screen size.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace eng {

void Camera::attached() { world().rendering().add(*this); }
void Camera::detached() { world().rendering().remove(*this); }

Vec2 Camera::screenSize() const {
    const Input& input = world().input();
    // At least 1 pixel each way, as the conversions divide by these.
    return {static_cast<float>(std::max(1, input.screenWidth())), static_cast<float>(std::max(1, input.screenHeight()))};
}

Vec2 Camera::halfView() const {
    const Vec2 screen = screenSize();
    // orthographicSize is half the view's height: 5 on a 1920x1080 screen gives about 8.9 by 5.
    return {orthographicSize * screen.x / screen.y, orthographicSize};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    const Vec2 size = screenSize(), half = halfView();
    // Pixels map to -1..1 across the view, so the screen's middle lands on the camera's axis; z is
    // the distance along it.
    const Vec3 local{(screen.x / size.x * 2 - 1) * half.x, (screen.y / size.y * 2 - 1) * half.y, screen.z};
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Vec2 size = screenSize(), half = halfView();
    const Vec3 local = transform().rotation().inverse() * (world - transform().position());
    return {(local.x / half.x + 1) * 0.5f * size.x, (local.y / half.y + 1) * 0.5f * size.y, local.z};
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    return {screenToWorldPoint({pixel.x, pixel.y, 0}), transform().forward()};
}

}  // namespace eng
