#include "engine/render/CameraView.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/SceneObject.h"

namespace eng::render {

CameraView CameraView::of(const Camera& camera, Vec2 screenSize, float farDepth) {
    const float width = std::max(1.0f, screenSize.x), height = std::max(1.0f, screenSize.y);
    const Transform& t = camera.transform();
    return {t.position(), t.rotation(), {camera.orthographicSize * width / height, camera.orthographicSize}, 0,
            std::max(farDepth, 1e-3f), {width, height}};
}

Matrix4 CameraView::viewProjection() const {
    // Camera-local coordinates: local = inverse(rotation) * (world - position).
    const Quat inv = rotation.inverse();
    Matrix4 view = Matrix4::placement({}, inv, {1, 1, 1}) * Matrix4::placement(-position, {}, {1, 1, 1});
    Matrix4 projection;
    projection.at(0, 0) = 1 / halfView.x;
    projection.at(1, 1) = 1 / halfView.y;
    projection.at(2, 2) = 2 / (farDepth - nearDepth);
    projection.at(2, 3) = -(farDepth + nearDepth) / (farDepth - nearDepth);
    return projection * view;
}

}  // namespace eng::render
