#include "engine/Tween.h"

#include <algorithm>

#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

TweenId Tweens::start(EntityId target, float duration, std::function<void(float)> apply) {
    Entry e;
    e.id = TweenId{nextId_++};
    e.target = target;
    e.duration = duration;
    if (duration <= 0) {
        apply(1.0f);
        completedAtOnce_.push_back({e.id, nullptr});
        if (completedAtOnce_.size() > 64) completedAtOnce_.erase(completedAtOnce_.begin());
        return e.id;
    }
    e.apply = std::move(apply);
    const TweenId id = e.id;
    (stepping_ ? startedWhileStepping_ : entries_).push_back(std::move(e));
    return id;
}

void Tweens::onComplete(TweenId id, std::function<void()> callback) {
    // A tween with no duration has already reached its goal.
    for (auto& [doneId, unused] : completedAtOnce_) {
        if (doneId == id) {
            callback();
            return;
        }
    }
    for (auto* list : {&entries_, &startedWhileStepping_})
        for (Entry& e : *list)
            if (e.id == id && !e.dead) e.onComplete = std::move(callback);
}

void Tweens::kill(TweenId id) {
    for (auto* list : {&entries_, &startedWhileStepping_})
        for (Entry& e : *list)
            if (e.id == id) e.dead = true;
}

void Tweens::killAll(EntityId target) {
    for (auto* list : {&entries_, &startedWhileStepping_})
        for (Entry& e : *list)
            if (e.target == target) e.dead = true;
}

bool Tweens::running(TweenId id) const {
    for (const auto* list : {&entries_, &startedWhileStepping_})
        for (const Entry& e : *list)
            if (e.id == id && !e.dead) return true;
    return false;
}

std::size_t Tweens::count() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &startedWhileStepping_})
        for (const Entry& e : *list) n += e.dead ? 0 : 1;
    return n;
}

void Tweens::step(float deltaTime) {
    completedAtOnce_.clear();
    stepping_ = true;
    // Index loop: completions may start new tweens, which wait for the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        if (!resolveEntity(e.target)) {
            e.dead = true;
            continue;
        }
        e.elapsed += deltaTime;
        // Same tolerance as routine waits: 60 steps of 1/60 s make exactly one second.
        float t = e.elapsed + 1e-6 >= e.duration ? 1.0f : static_cast<float>(e.elapsed / e.duration);
        e.apply(ease(t));
        if (t >= 1.0f) {
            e.dead = true;
            if (auto done = std::move(entries_[i].onComplete)) done();
        }
    }
    stepping_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    for (Entry& e : startedWhileStepping_) entries_.push_back(std::move(e));
    startedWhileStepping_.clear();
}

Tween Tween::then(std::function<void()> callback) const {
    World::current().tweens().onComplete(id, std::move(callback));
    return *this;
}

namespace tween {
namespace {

Tween startOn(EntityId target, float duration, std::function<void(float)> apply) {
    return {World::current().tweens().start(target, duration, std::move(apply))};
}

// Each transform tween looks its object up again every frame, so it never
// writes through a destroyed object.
template <typename Write>
Tween onObject(SceneObject& object, float duration, Write write) {
    Ref<SceneObject> ref(&object);
    return startOn(object.id(), duration, [ref, write](float t) {
        if (SceneObject* o = ref.get()) write(o->transform(), t);
    });
}

// Positions and rotations come in world and local forms; one accessor pair
// serves both.
struct WorldPlacement {
    static Vec3 position(const Transform& t) { return t.position(); }
    static void setPosition(Transform& t, Vec3 p) { t.setPosition(p); }
    static Quat rotation(const Transform& t) { return t.rotation(); }
    static void setRotation(Transform& t, Quat q) { t.setRotation(q); }
};
struct LocalPlacement {
    static Vec3 position(const Transform& t) { return t.localPosition(); }
    static void setPosition(Transform& t, Vec3 p) { t.setLocalPosition(p); }
    static Quat rotation(const Transform& t) { return t.localRotation(); }
    static void setRotation(Transform& t, Quat q) { t.setLocalRotation(q); }
};

template <typename Space>
Tween moveIn(SceneObject& object, Vec3 goal, float duration) {
    Vec3 from = Space::position(object.transform());
    return onObject(object, duration, [=](Transform& t, float e) { Space::setPosition(t, lerp(from, goal, e)); });
}

// Only the one axis is written, so tweens of the other axes run beside it.
template <typename Space>
Tween moveAxisIn(SceneObject& object, int axis, float goal, float duration) {
    float from = Space::position(object.transform())[axis];
    return onObject(object, duration, [=](Transform& t, float e) {
        Vec3 p = Space::position(t);
        p[axis] = lerp(from, goal, e);
        Space::setPosition(t, p);
    });
}

template <typename Space>
Tween rotateIn(SceneObject& object, Vec3 eulerGoal, float duration) {
    Quat from = Space::rotation(object.transform());
    Quat goal = Quat::euler(eulerGoal);
    return onObject(object, duration, [=](Transform& t, float e) {
        Space::setRotation(t, e >= 1.0f ? goal : slerp(from, goal, e));
    });
}

}  // namespace

Tween move(SceneObject& o, Vec3 goal, float d) { return moveIn<WorldPlacement>(o, goal, d); }
Tween localMove(SceneObject& o, Vec3 goal, float d) { return moveIn<LocalPlacement>(o, goal, d); }
Tween moveAxis(SceneObject& o, int axis, float goal, float d) { return moveAxisIn<WorldPlacement>(o, axis, goal, d); }
Tween localMoveAxis(SceneObject& o, int axis, float goal, float d) {
    return moveAxisIn<LocalPlacement>(o, axis, goal, d);
}
Tween rotate(SceneObject& o, Vec3 eulerGoal, float d) { return rotateIn<WorldPlacement>(o, eulerGoal, d); }
Tween localRotate(SceneObject& o, Vec3 eulerGoal, float d) { return rotateIn<LocalPlacement>(o, eulerGoal, d); }

Tween scale(SceneObject& object, Vec3 goal, float duration) {
    Vec3 from = object.transform().localScale();
    return onObject(object, duration, [=](Transform& t, float e) { t.setLocalScale(lerp(from, goal, e)); });
}

Tween orthoSize(Camera& camera, float goal, float duration) {
    Ref<Camera> ref(&camera);
    float from = camera.orthographicSize;
    return startOn(camera.id(), duration, [=](float e) {
        if (Camera* c = ref.get()) c->orthographicSize = lerp(from, goal, e);
    });
}

}  // namespace tween
}  // namespace eng
