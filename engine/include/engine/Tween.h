#pragma once
// Tweens: a value of a scene object or component carried from where it is to
// a goal over a duration of game time.
//
// Rules every tween keeps:
// - the start value is read when the tween starts;
// - every tween uses one ease, ease-out quadratic (fast at first, settling
//   gently): value = start + (goal - start) * (1 - (1 - t)^2);
// - a duration of 0 or less sets the goal at once and completes at once;
// - tweens advance in the order they were started, so when two drive one value
//   the later-started one decides it while it runs;
// - rotations go the shortest way to the goal;
// - a tween whose target is destroyed ends silently, without its completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

class SceneObject;
class Camera;
class Image;
class Light;
class Renderer;
class UiRect;

struct TweenId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

class Tweens {
public:
    // apply(eased) writes the value for eased progress 0..1; it is called once a
    // frame while the tween runs, and with 1 when it ends.
    TweenId start(EntityId target, float duration, std::function<void(float eased)> apply);
    // Called once when the tween reaches its goal (at once when it already has).
    void onComplete(TweenId id, std::function<void()> callback);
    void kill(TweenId id);
    void killAll(EntityId target);
    bool running(TweenId id) const;
    std::size_t count() const;

    void step(float deltaTime);

    static float ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

private:
    struct Entry {
        TweenId id;
        EntityId target;
        float duration = 0;
        double elapsed = 0;
        std::function<void(float)> apply;
        std::function<void()> onComplete;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    std::vector<std::pair<TweenId, std::function<void()>>> completedAtOnce_;
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
    std::vector<Entry> startedWhileStepping_;
};

// A started tween, for chaining a completion: tween::move(o, p, 1).then([]{...});
struct Tween {
    TweenId id;
    Tween then(std::function<void()> callback) const;
};

namespace tween {

Tween move(SceneObject& object, Vec3 worldGoal, float duration);
Tween moveAxis(SceneObject& object, int axis, float worldGoal, float duration);  // axis 0, 1, 2 = x, y, z
Tween localMove(SceneObject& object, Vec3 localGoal, float duration);
Tween localMoveAxis(SceneObject& object, int axis, float localGoal, float duration);
Tween rotate(SceneObject& object, Vec3 worldEulerGoal, float duration);
Tween localRotate(SceneObject& object, Vec3 localEulerGoal, float duration);
Tween scale(SceneObject& object, Vec3 localGoal, float duration);
Tween orthoSize(Camera& camera, float goal, float duration);
Tween fade(Image& image, float alphaGoal, float duration);
Tween color(Image& image, Color goal, float duration);
Tween color(Renderer& renderer, Color goal, float duration, int materialIndex = 0);
Tween emission(Renderer& renderer, Color goal, float duration, int materialIndex = 0);
Tween color(Light& light, Color goal, float duration);
Tween anchoredPosition(UiRect& rect, Vec2 goal, float duration);

}  // namespace tween
}  // namespace eng
