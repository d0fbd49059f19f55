#pragma once
// Physics queries and a small rigid-body step: ray casts against colliders,
// trigger entries, and bodies moved by gravity and forces.
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Math.h"
#include "engine/RigidBody.h"
#include "engine/SphereCollider.h"

namespace eng {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    // Shapes closer than this count as touching, not overlapping, so boxes laid
    // edge to edge do not report each other.
    static constexpr float kContactSlop = 1e-5f;
    // A body moves at most half its smallest radius or half-edge per sub-step,
    // so it cannot skip through a wall, up to this many sub-steps a frame.
    static constexpr int kMaxSubSteps = 32;

    // One frame: bodies move, then trigger entries are reported.
    //
    // An entry is reported when two counting colliders of different objects,
    // at least one of them a trigger, start to overlap: in the first step in
    // which they overlap, including a scene's first step for shapes placed
    // overlapping. Neither needs a rigid body, so objects moved by tweens or by
    // code enter triggers too. The behaviours of both objects are told, the
    // trigger's side first, each getting the other collider. An overlap that
    // lasts is reported once; leaving and coming back, or a side switched off
    // and on again, is a new entry.
    void step(float deltaTime);

    // The nearest hit of the ray among the colliders that count, within
    // maxDistance. Trigger volumes are hit too, so taps reach trigger-tagged
    // objects. A ray starting inside a shape hits it at distance 0. On equal
    // distances the collider created first wins.
    std::optional<RaycastHit> raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity()) const;

    // Every collider, counting or not, in creation order.
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    friend class Collider;
    friend class RigidBody;
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);

    void moveBody(RigidBody& body, float deltaTime, const std::vector<ColliderShape>& obstacles);
    void reportTriggerEntries();

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    // Overlapping pairs with a trigger on at least one side, as of the last
    // step, by the serials of the two colliders (smaller first).
    std::vector<std::pair<std::uint32_t, std::uint32_t>> overlaps_;
};

}  // namespace eng
