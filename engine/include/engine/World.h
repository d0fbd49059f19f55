#pragma once
// The world: every scene object of the run, the systems that serve them, and
// the frame step that calls them in a fixed order.
//
// One frame, as step() runs it, in this order:
//   - time: game time advances by the frame's length, and playing audio
//     sources with it;
//   - pointers: taps that went down or were released on colliders, and drags
//     of the pointers that went down on them, reach their behaviours;
//   - physics: rigid bodies move and trigger entries are reported;
//   - starts: behaviours that have not started yet start; one that a pointer
//     or trigger call is about to reach starts then instead, with all that are
//     waiting, so no call reaches a behaviour before start();
//   - updates: every enabled behaviour on an active object updates;
//   - tweens advance, in the order they were started;
//   - routines whose waits are over resume, so a routine that waits as long
//     as a tween it started finds that tween at its goal;
//   - scene loads: a background scene load moves on;
//   - destruction: objects and components whose destruction was asked for go;
//   - the frame's input is retired.
//
// A host makes one world and keeps it for the run; the world is then "current",
// which is how handles and routines find it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace eng {

class Audio;
class Behaviour;
class Input;
class Interface;
class Physics;
class Rendering;
class SceneManager;
class Tweens;

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();
    static bool exists();

    // Creates an object under the parent (or at the scene root), active at once
    // unless a load batch is open.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // Destruction happens near the end of the frame; until then the target
    // is still there but destroyPending() is true.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // Keeps a root object (and its children) alive when another scene loads.
    void keepAcrossLoads(SceneObject& object);

    // Objects created between beginLoad and endLoad stay dormant; endLoad wakes
    // them in creation order, so every behaviour of a scene is set up before
    // any of them starts.
    void beginLoad(int sceneIndex);
    void endLoad();
    int loadingSceneIndex() const { return loadingScene_; }

    void step(float deltaTime);
    // Destroys now every object of the given scene that is not kept across loads.
    void unloadScene(int sceneIndex);

    // Root objects in creation order, and lookups by name and path.
    std::vector<SceneObject*> roots() const;
    SceneObject* findByName(std::string_view name) const;   // first active or not
    SceneObject* findByPath(std::string_view path) const;   // "/Room/Drawer"
    std::vector<SceneObject*> findAllByTag(std::string_view tag) const;
    template <typename T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o)
                for (const auto& c : o->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* findFirst() const {
        for (const auto& o : objects_)
            if (o)
                if (T* t = o->get<T>()) return t;
        return nullptr;
    }

    Entity* resolve(EntityId id) const;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    // Whether a scene routine (a reward or progress sequence) is still playing.
    bool sceneRoutinesRunning() const { return routines_.sceneRoutinesRunning(); }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Input& input() { return *input_; }
    Interface& ui() { return *ui_; }
    Audio& audio() { return *audio_; }
    Rendering& rendering() { return *rendering_; }
    SceneManager& scenes() { return *scenes_; }

private:
    friend class SceneObject;
    friend class Behaviour;

    EntityId registerEntity(Entity& e);
    void unregisterEntity(Entity& e);
    void attached(SceneObject& object, Component& component);
    void refreshActivation(SceneObject& object);
    void activate(SceneObject& object);
    void deactivate(SceneObject& object);
    void activateComponent(Component& c);
    void deactivateComponent(Component& c);
    void behaviourEnabledChanged(Behaviour& b);
    void runStarts();
    void runUpdates();
    void dispatchPointers();
    void flushDestroyed();
    void destroyNow(SceneObject& object);
    void destroyComponentNow(Component& component);
    // Sweeps the slots of destroyed objects and behaviours out of the lists.
    void compact();
    void markDestroyPending(SceneObject& object);

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t serial = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; null once destroyed
    std::vector<Behaviour*> behaviours_;                 // creation order; null once destroyed
    std::vector<Ref<Behaviour>> toStart_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<SceneObject*> dormant_;                  // created during a load batch
    static constexpr int kNoScene = -100;  // below every real scene index and the kept (-1)
    int loadingScene_ = -1;
    int unloadingScene_ = kNoScene;
    bool loading_ = false;

    // The collider each touch (or the mouse, id -1) went down on, and its drag.
    struct PointerStart {
        int pointerId;
        EntityId collider;
        Ref<SceneObject> object;
        Vec2 screenStart, screenLast;
        Vec3 worldStart;
        bool dragging = false;
    };
    std::vector<PointerStart> pointers_;

    Time time_;
    RoutineScheduler routines_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Interface> ui_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Rendering> rendering_;
    std::unique_ptr<SceneManager> scenes_;
};

// The current world's game time, for game code.
inline const Time& gameTime() { return World::current().time(); }

}  // namespace eng
