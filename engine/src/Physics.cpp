/*
 * Finds where rays and colliders meet, moves rigid bodies and reports when something enters a
 * trigger. step drives the cycle: it copies the shapes that stand still, moves each moving body
 * against them in short sub-steps, clears the gathered accelerations and then compares the trigger
 * overlaps with those of the step before. contact chooses the test for a pair of shapes and serves
 * both movement and triggers. Moving bodies are not pushed out of each other, only out of solid
 * colliders without a moving body.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/SceneObject.h"

namespace eng {
namespace {

using Kind = ColliderShape::Kind;

Vec3 axisOf(const ColliderShape& box, int i) {
    return box.rotation * Vec3{i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f};
}

// Distance along the ray to the shape, 0 from inside; none on a miss.
std::optional<float> rayDistance(const ColliderShape& s, Vec3 origin, Vec3 dir) {
    if (s.kind == Kind::Sphere) {
        const Vec3 m = origin - s.center;
        // With a unit direction the hit distance t solves t*t + 2*b*t + c = 0; c at or below 0
        // means that the ray starts inside.
        const float c = dot(m, m) - s.radius * s.radius;
        if (c <= 0) return 0.0f;
        const float b = dot(m, dir);
        const float disc = b * b - c;
        // The origin is outside here, so b above 0 means that the sphere lies behind. For a sphere
        // of radius 1 centred 5 ahead, b is -5, c is 24 and disc is 1, so the nearer root is 4.
        if (b > 0 || disc < 0) return std::nullopt;
        return -b - std::sqrt(disc);
    }
    // Slabs in the box's own frame.
    const Quat toLocal = s.rotation.inverse();
    const Vec3 o = toLocal * (origin - s.center);
    const Vec3 d = toLocal * dir;
    // near and far bound the part of the ray that lies inside all slabs looked at so far.
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float h = s.halfExtents[i];
        // A ray parallel to a slab is either outside it all the way or not limited by it; dividing
        // by d[i] would be useless here.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o[i]) / d[i];
        float t2 = (h - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
    }
    // The box is behind the origin, or the ray leaves one slab before it enters another.
    if (far < 0 || near > far) return std::nullopt;
    return std::max(near, 0.0f);
}

// How to push shape a out of shape b: along normal, by depth.
struct Contact {
    Vec3 normal;
    float depth = 0;
};

std::optional<Contact> sphereSphere(const ColliderShape& a, const ColliderShape& b) {
    const Vec3 d = a.center - b.center;
    const float dist = d.length();
    const float depth = a.radius + b.radius - dist;
    if (depth <= Physics::kContactSlop) return std::nullopt;
    // Coinciding centres give no direction, so the push goes straight up.
    return Contact{dist > 0 ? d / dist : Vec3{0, 1, 0}, depth};
}

std::optional<Contact> sphereBox(const ColliderShape& sphere, const ColliderShape& box) {
    const Vec3 local = box.rotation.inverse() * (sphere.center - box.center);
    const Vec3 h = box.halfExtents;
    // The point of the box nearest to the sphere's centre. If the centre is inside, this is the
    // centre itself and dist is 0.
    const Vec3 closest{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                       std::clamp(local.z, -h.z, h.z)};
    const Vec3 out = local - closest;
    const float dist = out.length();
    if (dist > 0) {
        const float depth = sphere.radius - dist;
        if (depth <= Physics::kContactSlop) return std::nullopt;
        return Contact{box.rotation * (out / dist), depth};
    }
    // The centre is inside the box: leave through the nearest face.
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (h[i] - std::abs(local[i]) < h[axis] - std::abs(local[axis])) axis = i;
    Vec3 n;
    n[axis] = local[axis] < 0 ? -1.0f : 1.0f;
    // The depth takes in the radius so that the whole sphere gets out: with half extent 1, centre
    // at 0.8 and radius 0.5 it is 0.7, which puts the centre at 1.5.
    return Contact{box.rotation * n, sphere.radius + h[axis] - std::abs(local[axis])};
}

// Separating-axis test of two oriented boxes; the shallowest axis gives the push.
std::optional<Contact> boxBox(const ColliderShape& a, const ColliderShape& b) {
    Vec3 ua[3], ub[3];
    for (int i = 0; i < 3; ++i) {
        ua[i] = axisOf(a, i);
        ub[i] = axisOf(b, i);
    }
    const Vec3 d = a.center - b.center;
    std::optional<Contact> best;
    // Returns false when the axis separates the boxes, which ends the whole test: one such axis
    // proves that there is no contact.
    auto tryAxis = [&](Vec3 axis) {
        const float len = axis.length();
        if (len < 1e-6f) return true;  // parallel edges: covered by the face axes
        axis = axis / len;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.halfExtents[i] * std::abs(dot(ua[i], axis));
            rb += b.halfExtents[i] * std::abs(dot(ub[i], axis));
        }
        const float along = dot(d, axis);
        // ra and rb are the half widths of the boxes along the axis. With both at 1 and centres
        // 1.5 apart, the overlap is 0.5.
        const float overlap = ra + rb - std::abs(along);
        if (overlap <= Physics::kContactSlop) return false;
        // The axis is turned to point from b towards a, because the contact pushes a out.
        if (!best || overlap < best->depth) best = Contact{along < 0 ? -axis : axis, overlap};
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!tryAxis(ua[i]) || !tryAxis(ub[i])) return std::nullopt;
    // Two tilted boxes can meet edge to edge with a gap that no face axis shows, so the nine edge
    // pairs are tried as well.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!tryAxis(cross(ua[i], ub[j]))) return std::nullopt;
    return best;
}

std::optional<Contact> contact(const ColliderShape& a, const ColliderShape& b) {
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return sphereSphere(a, b);
    if (a.kind == Kind::Sphere) return sphereBox(a, b);
    if (b.kind == Kind::Sphere) {
        // sphereBox gives the push for the sphere, but here the box is a, so the normal is turned
        // round.
        auto c = sphereBox(b, a);
        if (c) c->normal = -c->normal;
        return c;
    }
    return boxBox(a, b);
}

float smallestExtent(const ColliderShape& s) {
    if (s.kind == Kind::Sphere) return s.radius;
    return std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
}

bool hasMovingBody(const SceneObject& object) {
    const RigidBody* body = object.get<RigidBody>();
    return body && body->moving();
}

void tellOfEntry(const Ref<Collider>& self, const Ref<Collider>& other) {
    Collider* c = self.get();
    if (!c || !c->counts()) return;
    // An earlier call may switch either side off: look again before each call.
    forEachLiveBehaviour(c->object(), [&](Behaviour& b) {
        Collider* me = self.get();
        Collider* them = other.get();
        if (me && them && me->counts() && them->counts()) b.onTriggerEnter(*them);
    });
}

}  // namespace

void Physics::add(Collider& collider) { colliders_.push_back(&collider); }
void Physics::remove(Collider& collider) { std::erase(colliders_, &collider); }
void Physics::add(RigidBody& body) { bodies_.push_back(&body); }
void Physics::remove(RigidBody& body) { std::erase(bodies_, &body); }

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) const {
    // A unit direction makes the values from rayDistance true distances, which can be compared
    // with maxDistance.
    const Vec3 dir = normalized(ray.direction);
    if (dir == Vec3{}) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (Collider* c : colliders_) {
        if (!c->counts()) continue;
        std::optional<float> t = rayDistance(c->worldShape(), ray.origin, dir);
        // The strict comparison keeps the collider that was added first when two are equally far.
        if (t && *t <= maxDistance && (!nearest || *t < nearest->distance))
            nearest = RaycastHit{c, ray.origin + dir * *t, *t};
    }
    return nearest;
}

void Physics::step(float deltaTime) {
    if (std::any_of(bodies_.begin(), bodies_.end(), [](RigidBody* b) { return b->moving(); })) {
        // Everything a moving body can run into stays put during the step.
        std::vector<ColliderShape> obstacles;
        for (Collider* c : colliders_)
            if (c->counts() && !c->isTrigger && !hasMovingBody(c->object())) obstacles.push_back(c->worldShape());
        for (RigidBody* body : bodies_)
            if (body->moving()) moveBody(*body, deltaTime, obstacles);
    }
    // Cleared for every body, also those not moving, so that old accelerations do not pile up and
    // act in a later step.
    for (RigidBody* body : bodies_) body->pendingAcceleration_ = {};
    reportTriggerEntries();
}

void Physics::moveBody(RigidBody& body, float dt, const std::vector<ColliderShape>& obstacles) {
    Vec3 v = body.velocity + body.pendingAcceleration_ * dt;
    if (body.useGravity) v += kGravity * dt;
    // Dividing slows the body without ever turning it round, however strong the drag: drag 2 over
    // 0.5 seconds halves the speed.
    v = v * (1.0f / (1.0f + std::max(body.drag, 0.0f) * dt));

    std::vector<ColliderShape> shapes;
    for (const auto& comp : body.object().components()) {
        auto* c = dynamic_cast<Collider*>(comp.get());
        if (c && c->counts() && !c->isTrigger) shapes.push_back(c->worldShape());
    }
    Transform& t = body.transform();
    Vec3 position = t.position();
    // A body without solid shapes has nothing to hit, so one step is enough.
    int steps = 1;
    if (!shapes.empty()) {
        float extent = smallestExtent(shapes[0]);
        for (const ColliderShape& s : shapes) extent = std::min(extent, smallestExtent(s));
        const float travel = v.length() * dt;
        // Steps of at most half the smallest extent keep a fast body from jumping through a thin
        // wall, as far as kMaxSubSteps allows. A sphere of radius 0.5 at speed 30 over 0.02
        // seconds travels 0.6, which at 0.25 per step takes 3 steps.
        const float perStep = 0.5f * extent;
        steps = perStep > 0 ? static_cast<int>(std::ceil(travel / perStep)) : kMaxSubSteps;
        steps = std::clamp(steps, 1, kMaxSubSteps);
    }
    const float h = dt / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        Vec3 moved = v * h;
        for (ColliderShape& s : shapes) s.center += moved;
        position += moved;
        for (ColliderShape& s : shapes) {
            for (const ColliderShape& wall : obstacles) {
                std::optional<Contact> hit = contact(s, wall);
                if (!hit) continue;
                const Vec3 push = hit->normal * hit->depth;
                // All shapes move along with the one that was hit, so the next tests see the body
                // where it now is.
                for (ColliderShape& other : shapes) other.center += push;
                position += push;
                const float into = dot(v, hit->normal);
                // Takes away only the speed going into the surface, so the body slides along it:
                // (3, -4, 0) on a floor with normal (0, 1, 0) becomes (3, 0, 0).
                if (into < 0) v -= hit->normal * into;
            }
        }
    }
    body.velocity = v;
    // The transform is written once, after all sub-steps; until then only the local copies move.
    t.setPosition(position);
}

void Physics::reportTriggerEntries() {
    std::vector<Collider*> live;
    std::vector<ColliderShape> shapes;
    for (Collider* c : colliders_)
        if (c->counts()) {
            live.push_back(c);
            shapes.push_back(c->worldShape());
        }
    decltype(overlaps_) now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;  // trigger side first
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!live[i]->isTrigger) continue;
        for (std::size_t j = 0; j < live.size(); ++j) {
            // Two triggers make one pair, taken from the one created first.
            if (j == i || (live[j]->isTrigger && j < i)) continue;
            // Colliders of one object do not trigger each other.
            if (&live[i]->object() == &live[j]->object()) continue;
            if (!contact(shapes[i], shapes[j])) continue;
            const std::uint32_t a = live[i]->id().serial, b = live[j]->id().serial;
            // The smaller serial goes first, so a pair gets the same key whichever side is the
            // trigger.
            const auto key = std::minmax(a, b);
            now.emplace_back(key.first, key.second);
            // overlaps_ still holds the sorted pairs of the step before. A pair found there has
            // been reported already; one that parted for a step counts as new when it meets again.
            if (!std::binary_search(overlaps_.begin(), overlaps_.end(), now.back()))
                entered.emplace_back(live[i], live[j]);
        }
    }
    // The binary search of the next step needs this order.
    std::sort(now.begin(), now.end());
    overlaps_ = std::move(now);
    // Behaviours may switch colliders and objects off, or destroy them, while
    // being told: the list above is a snapshot and every call checks again.
    for (const auto& [trigger, other] : entered) {
        // Both sides are told, the trigger's behaviours first.
        tellOfEntry(trigger, other);
        tellOfEntry(other, trigger);
    }
}

void registerPhysicsClasses(ClassRegistry& registry) {
    registry.addComponent<BoxCollider>();
    registry.addComponent<SphereCollider>();
    registry.addComponent<RigidBody>();
}

}  // namespace eng
