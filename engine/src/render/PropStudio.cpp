/*
 * Works out a square camera view that frames a set of scene objects. Corner points are gathered
 * from each root and its descendants, reduced to one axis-aligned box, and the box's centre and
 * half diagonal then fix the camera's position, extent and depth.
 */
#include "engine/render/PropStudio.h"

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace eng::render {
namespace {

void addCorners(const SceneObject& o, std::vector<Vec3>& out) {
    if (const Renderer* r = o.get<Renderer>()) {
        // Flat shapes and rings have no depth of their size's third axis.
        Vec3 half = r->size * 0.5f;
        if (r->shape == PrimitiveShape::Quad) half.z = 0;
        if (r->shape == PrimitiveShape::Plane) half.y = 0;
        if (r->shape == PrimitiveShape::Torus) half.y = r->rounding;
        // Each bit of i picks the sign of one axis: i = 5 (binary 101) gives +x, -y, +z. An axis
        // flattened to 0 merely yields coinciding corners, which leave the box unchanged.
        for (int i = 0; i < 8; ++i)
            out.push_back(o.transform().transformPoint(
                {(i & 1 ? 1.f : -1.f) * half.x, (i & 2 ? 1.f : -1.f) * half.y, (i & 4 ? 1.f : -1.f) * half.z}));
    }
    // Outside the renderer test, so an empty grouping object still contributes its children.
    for (const SceneObject* child : o.children()) addCorners(*child, out);
}

}  // namespace

std::vector<Vec3> PropStudio::cornersOf(const std::vector<const SceneObject*>& roots) {
    std::vector<Vec3> corners;
    for (const SceneObject* root : roots) addCorners(*root, corners);
    return corners;
}

PropStudio PropStudio::of(const std::vector<const SceneObject*>& roots, float pixels) {
    const std::vector<Vec3> corners = cornersOf(roots);
    Vec3 low, high;
    // Starting from a real corner keeps the default Vec3 out of the box; otherwise a prop far from
    // that point would get a stretched box.
    if (!corners.empty()) low = high = corners.front();
    for (Vec3 c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    PropStudio s;
    s.middle = (low + high) * 0.5f;
    // Half the diagonal reaches every corner from the middle, whatever the view angle. A 2 x 2 x 1
    // box has diagonal 3, so radius 1.5; the floor keeps a single point from giving a view of no
    // size.
    s.radius = std::max(0.05f, (high - low).length() * 0.5f);
    const Quat turn = Quat::euler(kViewAngles);
    const float half = s.radius * kMargin;
    // Far enough back that nothing of the prop is behind the camera.
    const float back = s.radius * 4 + 2;
    // With radius 1.5, back is 8, so the corners lie between 6.5 and 9.5 along the view direction
    // and the depth of 10.5 leaves one unit to spare.
    s.view = {s.middle - turn * Vec3{0, 0, 1} * back, turn, {half, half}, 0, back + s.radius + 1, {pixels, pixels}};
    return s;
}

}  // namespace eng::render
