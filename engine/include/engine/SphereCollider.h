#pragma once
// A sphere-shaped collider. Under a non-uniform scale it stays a sphere, sized
// by the largest scale factor.
#include "engine/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // in the object's local units; default 0.5
    EQ_FIELDS_EXTENDING(SphereCollider, Collider, radius)

    ColliderShape worldShape() const override;
};

}  // namespace eng
