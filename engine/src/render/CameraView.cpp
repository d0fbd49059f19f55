/*
 * Describes what an orthographic camera shows and which things can be seen in it. of() takes a
 * snapshot of the camera, boxOf() brings a model's bounds into camera space, and mayShow()
 * compares them with the view there. viewProjection() maps the same space to clip coordinates.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/SceneObject.h"

namespace eng::render {

CameraView CameraView::of(const Camera& camera, Vec2 screenSize, float farDepth) {
    const float width = std::max(1.0f, screenSize.x), height = std::max(1.0f, screenSize.y);
    const Transform& t = camera.transform();
    // The half width follows the screen's shape: orthographicSize 5 on 1920 by 1080 gives about
    // 8.89 by 5.
    return {t.position(), t.rotation(), {camera.orthographicSize * width / height, camera.orthographicSize}, 0,
            std::max(farDepth, 1e-3f), {width, height}};
}

CameraView::Box CameraView::boxOf(const Matrix4& model, Vec3 low, Vec3 high) const {
    const Quat inv = rotation.inverse();
    Box box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    // The bits of k pick the corner: 5, binary 101, is high x, low y, high z. Once rotated, any
    // corner may be the outermost, so all eight are measured.
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner{k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z};
        const Vec3 local = inv * (model.transformPoint(corner) - position);
        box.low = {std::min(box.low.x, local.x), std::min(box.low.y, local.y), std::min(box.low.z, local.z)};
        box.high = {std::max(box.high.x, local.x), std::max(box.high.y, local.y), std::max(box.high.z, local.z)};
    }
    return box;
}

bool CameraView::mayShow(const Box& box) const {
    // Boxes that just touch an edge count as shown, and nothing is ruled out for lying beyond
    // farDepth.
    return box.high.x >= -halfView.x && box.low.x <= halfView.x && box.high.y >= -halfView.y &&
           box.low.y <= halfView.y && box.high.z >= nearDepth;
}

Matrix4 CameraView::viewProjection() const {
    // Camera-local coordinates: local = inverse(rotation) * (world - position).
    const Quat inv = rotation.inverse();
    Matrix4 view = Matrix4::placement({}, inv, {1, 1, 1}) * Matrix4::placement(-position, {}, {1, 1, 1});
    Matrix4 projection;
    projection.at(0, 0) = 1 / halfView.x;
    projection.at(1, 1) = 1 / halfView.y;
    // Depth runs from -1 at nearDepth to 1 at farDepth: between 0 and 100, a depth of 50 gives
    // 0.02 * 50 - 1 = 0.
    projection.at(2, 2) = 2 / (farDepth - nearDepth);
    projection.at(2, 3) = -(farDepth + nearDepth) / (farDepth - nearDepth);
    return projection * view;
}

}  // namespace eng::render
