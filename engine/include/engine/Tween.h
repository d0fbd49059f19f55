#pragma once
// Tweens: a value of a scene object or component carried from where it is to
// a goal over a duration of game time.
//
// Rules every tween keeps:
// - the start value is read when the tween starts, and its time counts on the
//   game clock from that moment, like a routine's wait: a 0.4 s tween started
//   in an update ends in the same frame as a 0.4 s wait started there;
// - every tween uses one ease, ease-out quadratic (fast at first, settling
//   gently): value = start + (goal - start) * (1 - (1 - t)^2);
// - a duration of 0 or less sets the goal at once, completes at once, and ends
//   the earlier tweens driving the same value of the same target;
// - tweens advance in the order they were started, so when two drive one value
//   the later-started one decides it while it runs;
// - rotations go the shortest way to the goal;
// - a tween whose target is destroyed ends silently, without its completion,
//   and a completion whose owner is gone is not called.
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

// Which value of its target a tween drives. World and local placements of one
// kind count as one value, and a one-axis move as a move.
enum class TweenValue : std::uint8_t { Position, Rotation, Scale, OrthoSize, Color, Emission, AnchoredPosition };

struct TweenId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

class Entity;
class Behaviour;

class Tweens {
public:
    // apply(target, eased) writes the value for eased progress 0..1; it is
    // called once a frame while the tween runs, and with 1 when it ends. `index`
    // tells apart values of one kind on one target (a renderer's materials).
    TweenId start(Entity& target, TweenValue value, int index, float duration,
                  std::function<void(Entity& target, float eased)> apply);
    // Called once when the tween reaches its goal (at once when it already has).
    void onComplete(TweenId id, std::function<void()> callback);
    void kill(TweenId id);
    void killAll(EntityId target);
    bool running(TweenId id) const;
    std::size_t count() const;

    // Advances every tween to the game time now.
    void step(double now);

    static float ease(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

private:
    struct Entry {
        TweenId id;
        EntityId target;
        TweenValue value = TweenValue::Position;
        int index = 0;
        float duration = 0;
        double startTime = 0;
        std::function<void(Entity&, float)> apply;
        std::function<void()> onComplete;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    std::vector<TweenId> completedAtOnce_;  // zero-length tweens of this frame, for their completions
    std::uint64_t nextId_ = 1;
    bool stepping_ = false;
    std::vector<Entry> startedWhileStepping_;
};

// A started tween, for chaining a completion owned by a behaviour:
//     tween::move(o, p, 1).then(*this, [this] { ... });
// The completion is dropped when its owner is destroyed before it comes.
struct Tween {
    TweenId id;
    Tween then(const Behaviour& owner, std::function<void()> callback) const;
};

Tweens& currentTweens();

namespace tween {

// Starts a tween on one value of a component or object; write(target, eased)
// sets that value. The tween systems of widgets, renderers and lights build
// theirs with it.
template <typename T, typename Write>
Tween on(T& target, TweenValue value, float duration, Write write, int index = 0) {
    return {currentTweens().start(target, value, index, duration,
                                  [write](Entity& e, float eased) { write(static_cast<T&>(e), eased); })};
}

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
