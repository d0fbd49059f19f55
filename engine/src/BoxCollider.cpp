/*
 * Places a box's local centre and size in the world through its transform.
 */
#include "engine/BoxCollider.h"

#include <cmath>

#include "engine/Transform.h"

namespace eng {

ColliderShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = scaled(size, t.lossyScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = t.transformPoint(center);
    shape.rotation = t.rotation();
    // A mirrored scale must not yield negative extents: size 2 at scale -3 gives 3.
    shape.halfExtents = Vec3{std::abs(s.x), std::abs(s.y), std::abs(s.z)} * 0.5f;
    return shape;
}

}  // namespace eng
