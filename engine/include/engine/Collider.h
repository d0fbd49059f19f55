#pragma once
// A collider: the shape that ray casts hit, that trigger volumes report and
// that rigid bodies bump into. BoxCollider and SphereCollider give the shape.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

// A collider's shape placed in the world: an oriented box or a sphere.
struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 center;       // world position of the shape's middle
    Quat rotation;     // boxes: the directions of the box's edges
    Vec3 halfExtents;  // boxes: half the size along each edge
    float radius = 0;  // spheres
};

class Collider : public Component {
public:
    bool enabled = true;     // switched off, the collider is ignored by everything; default on
    bool isTrigger = false;  // a trigger volume reports what enters it and stops nothing; default off
    Vec3 center;             // the shape's middle in the object's local space; default (0, 0, 0)
    EQ_FIELDS(Collider, enabled, isTrigger, center)

    // Whether ray casts, triggers and rigid bodies see the collider: it is
    // enabled and its object is active in the hierarchy.
    bool counts() const;
    // The shape placed by the object's world position, rotation and lossy scale.
    virtual ColliderShape worldShape() const = 0;

protected:
    void attached() override;
    void detached() override;
};

}  // namespace eng
