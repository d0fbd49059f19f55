#pragma once
// Colliders, ray casts, trigger volumes and a small rigid body.
// (First cut: the parts the world's frame step calls. To be completed.)
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

class Collider : public Component {
public:
    bool enabled = true;
    bool isTrigger = false;
    EQ_FIELDS(Collider, enabled, isTrigger)
};

class Physics {
public:
    void step(float deltaTime);
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e30f) const;
};

}  // namespace eng
