#pragma once
// The main camera's orthographic view as the draw uses it: the same mapping
// from world to screen pixels as Camera::worldToScreenPoint, so what is drawn
// at a pixel is what a ray through that pixel meets.
#include "engine/Math.h"
#include "engine/render/Matrix4.h"

namespace eng {
class Camera;
}

namespace eng::render {

struct CameraView {
    Vec3 position;
    Quat rotation;
    Vec2 halfView;    // half the view's width and height in world units
    float nearDepth;  // the depth range drawn, in world units in front of the camera
    float farDepth;
    Vec2 pixels;      // the size of what it is drawn into

    // The view of a camera on a screen of the given pixel size. Depths run
    // from 0 (where taps start their rays) to farDepth.
    static CameraView of(const Camera& camera, Vec2 screenSize, float farDepth);

    // A box in the view's own axes: x and y across the view, z its depth.
    struct Box {
        Vec3 low, high;
    };

    float depthOf(Vec3 world) const { return (rotation.inverse() * (world - position)).z; }
    // The view's box round the box from low to high, placed by model.
    Box boxOf(const Matrix4& model, Vec3 low, Vec3 high) const;
    // Whether any of the box can fall in the view: false when it lies wholly
    // beside the view or behind its near side (what lies beyond is never cut
    // off, the far side being set from what is drawn).
    bool mayShow(const Box& box) const;
    // Whether the view's near side cuts through the box.
    bool cuts(const Box& box) const { return box.low.z < nearDepth; }
    // World to clip space; x and y land on the pixels worldToScreenPoint gives.
    Matrix4 viewProjection() const;
};

}  // namespace eng::render
