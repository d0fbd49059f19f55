/*
 * Runs timed changes of values on entities. Tweens holds the entries, and step() hands each one's
 * apply function an eased fraction of the time passed; the functions in namespace tween supply
 * such functions for transforms and cameras. Entries know their target by id, so they end once it
 * can't be resolved. Stopped and finished entries are only marked dead, and step() removes them
 * after its loop.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

TweenId Tweens::start(Entity& target, TweenValue value, int index, float duration,
                      std::function<void(Entity&, float)> apply) {
    Entry e;
    e.id = TweenId{nextId_++};
    e.target = target.id();
    e.value = value;
    e.index = index;
    e.duration = duration;
    // With no duration the goal is applied before this call returns and no entry is stored.
    if (duration <= 0) {
        // A snap wins over the tweens already driving that value.
        for (auto* list : {&entries_, &startedWhileStepping_})
            for (Entry& other : *list)
                if (other.target == e.target && other.value == value && other.index == index) other.dead = true;
        apply(target, 1.0f);
        // Remembered until the next step, so a callback attached right after the start still runs.
        completedAtOnce_.push_back(e.id);
        return e.id;
    }
    e.startTime = World::current().time().time;
    e.apply = std::move(apply);
    // Copied out before e is moved from. During a step the entry goes to the second list, because
    // growing entries_ would invalidate the reference the loop is using.
    const TweenId id = e.id;
    (stepping_ ? startedWhileStepping_ : entries_).push_back(std::move(e));
    return id;
}

// An entry holds one callback, so a second call replaces the first. For an id that is neither
// running nor just completed the callback is dropped without being called.
void Tweens::onComplete(TweenId id, std::function<void()> callback) {
    // A tween with no duration has already reached its goal.
    if (std::find(completedAtOnce_.begin(), completedAtOnce_.end(), id) != completedAtOnce_.end()) {
        callback();
        return;
    }
    for (auto* list : {&entries_, &startedWhileStepping_})
        for (Entry& e : *list)
            if (e.id == id && !e.dead) e.onComplete = std::move(callback);
}

// Marks instead of erasing, so callbacks can call it during a step without shifting the entries
// being walked. An entry marked before its turn never runs its completion callback.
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

// Dead entries stay in the lists until a step removes them, so the list sizes alone would count
// too many.
std::size_t Tweens::count() const {
    std::size_t n = 0;
    for (const auto* list : {&entries_, &startedWhileStepping_})
        for (const Entry& e : *list) n += e.dead ? 0 : 1;
    return n;
}

void Tweens::step(double now) {
    completedAtOnce_.clear();
    stepping_ = true;
    // Index loop: completions may start new tweens, which wait for the next frame.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        Entity* target = resolveEntity(e.target);
        // A tween whose target is gone ends without running its completion callback.
        if (!target) {
            e.dead = true;
            continue;
        }
        // Progress comes from the start time, not from summed frame times, so a long frame skips
        // ahead: 0.5 s into a 2 s tween t is 0.25.
        const double elapsed = now - e.startTime;
        // Same tolerance as routine waits: 60 steps of 1/60 s make exactly one second.
        float t = elapsed + 1e-6 >= e.duration ? 1.0f : static_cast<float>(elapsed / e.duration);
        e.apply(*target, ease(t));
        if (t >= 1.0f) {
            // Marked before the callback runs, so running() already says false there and the
            // callback is free to start a successor.
            e.dead = true;
            if (auto done = std::move(entries_[i].onComplete)) done();
        }
    }
    stepping_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    // Joined after the loop, so these entries get their first update in the next step.
    for (Entry& e : startedWhileStepping_) entries_.push_back(std::move(e));
    startedWhileStepping_.clear();
}

Tween Tween::then(const Behaviour& owner, std::function<void()> callback) const {
    // The callback is skipped if the owner has been destroyed by the time the tween completes.
    Ref<const Behaviour> ref(&owner);
    World::current().tweens().onComplete(id, [ref, callback = std::move(callback)] {
        if (ref) callback();
    });
    return *this;
}

Tweens& currentTweens() { return World::current().tweens(); }

namespace tween {
namespace {

// Adapts a function that writes a Transform to one that takes the object, so the helpers below
// deal with transforms alone.
template <typename Write>
Tween onObject(SceneObject& object, TweenValue value, float duration, Write write) {
    return on(object, value, duration, [write](SceneObject& o, float t) { write(o.transform(), t); });
}

// Positions and rotations come in world and local forms; one accessor pair
// serves both.
struct WorldPlacement {
    static Vec3 position(const Transform& t) { return t.position(); }
    static void setPosition(Transform& t, Vec3 p) { t.setPosition(p); }
    static Quat rotation(const Transform& t) { return t.rotation(); }
    static void setRotation(Transform& t, Quat q) { t.setRotation(q); }
};
// Has the same four functions as WorldPlacement, so either can serve as Space in the templates
// below.
struct LocalPlacement {
    static Vec3 position(const Transform& t) { return t.localPosition(); }
    static void setPosition(Transform& t, Vec3 p) { t.setLocalPosition(p); }
    static Quat rotation(const Transform& t) { return t.localRotation(); }
    static void setRotation(Transform& t, Quat q) { t.setLocalRotation(q); }
};

template <typename Space>
Tween moveIn(SceneObject& object, Vec3 goal, float duration) {
    // Read once at the start. Each step writes a point between here and the goal, overriding other
    // moves made meanwhile.
    Vec3 from = Space::position(object.transform());
    return onObject(object, TweenValue::Position, duration,
                    [=](Transform& t, float e) { Space::setPosition(t, lerp(from, goal, e)); });
}

// Only the one axis is written, so tweens of the other axes run beside it.
template <typename Space>
Tween moveAxisIn(SceneObject& object, int axis, float goal, float duration) {
    // The axis indexes a Vec3, so it must be 0, 1 or 2.
    float from = Space::position(object.transform())[axis];
    return onObject(object, TweenValue::Position, duration, [=](Transform& t, float e) {
        Vec3 p = Space::position(t);
        p[axis] = lerp(from, goal, e);
        Space::setPosition(t, p);
    });
}

template <typename Space>
Tween rotateIn(SceneObject& object, Vec3 eulerGoal, float duration) {
    Quat from = Space::rotation(object.transform());
    Quat goal = Quat::euler(eulerGoal);
    return onObject(object, TweenValue::Rotation, duration, [=](Transform& t, float e) {
        // The end uses the goal itself, so no rounding from slerp remains in the final rotation.
        Space::setRotation(t, e >= 1.0f ? goal : slerp(from, goal, e));
    });
}

}  // namespace

// Start and goal are world positions, so a moving parent doesn't carry the object along; with
// localMove() it does.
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
    return onObject(object, TweenValue::Scale, duration,
                    [=](Transform& t, float e) { t.setLocalScale(lerp(from, goal, e)); });
}

// The camera itself is the target here, not the object it sits on.
Tween orthoSize(Camera& camera, float goal, float duration) {
    float from = camera.orthographicSize;
    return on(camera, TweenValue::OrthoSize, duration,
              [=](Camera& c, float e) { c.orthographicSize = lerp(from, goal, e); });
}

}  // namespace tween
}  // namespace eng
