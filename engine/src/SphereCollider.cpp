/*
 * Places a sphere in world space for collision.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace eng {

ColliderShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.center = t.transformPoint(center);
    shape.rotation = t.rotation();
    // The largest axis decides, so the sphere stays round: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5.
    shape.radius = std::abs(radius) * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
    return shape;
}

}  // namespace eng
