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

bool CameraView::mayShow(const Matrix4& model, Vec3 low, Vec3 high) const {
    const Quat inv = rotation.inverse();
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner{k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z};
        const Vec3 local = inv * (model.transformPoint(corner) - position);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y), std::min(lo.z, local.z)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y), std::max(hi.z, local.z)};
    }
    return hi.x >= -halfView.x && lo.x <= halfView.x && hi.y >= -halfView.y && lo.y <= halfView.y && hi.z >= nearDepth;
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
