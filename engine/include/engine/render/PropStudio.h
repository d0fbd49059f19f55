#pragma once
// The fixed three-quarter view a prop is shown from, on the prop sheet and as
// an item's icon (a picture of the "prop" kind): a square view framing the
// boxes of every renderer under the prop's roots, a fill from above and below
// and a key light from the upper left.
#include <vector>

#include "engine/Math.h"
#include "engine/render/CameraView.h"

namespace eng {
class SceneObject;
}

namespace eng::render {

struct PropStudio {
    static constexpr Vec3 kViewAngles{22, -32, 0};
    static constexpr Vec3 kKeyAngles{45, -60, 0};
    static constexpr float kKeyIntensity = 0.7f;
    static constexpr Color kSky{0.55f, 0.55f, 0.58f, 1}, kGround{0.3f, 0.28f, 0.26f, 1};
    static constexpr float kMargin = 1.3f;  // the view's half height over the prop's radius

    CameraView view;  // square; its halfView.y is the half height in world units
    Vec3 middle;      // of the prop's box
    float radius;     // half the box's diagonal

    // The view of the renderers under the roots, framed in the middle of a
    // square of that many pixels a side.
    static PropStudio of(const std::vector<const SceneObject*>& roots, float pixels);
    // The corners of every renderer's box under the roots, in world space.
    static std::vector<Vec3> cornersOf(const std::vector<const SceneObject*>& roots);
};

}  // namespace eng::render
