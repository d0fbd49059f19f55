#pragma once
// A behaviour: game code attached to a scene object, called by the world.
//
// Life cycle, in the order the world calls it:
//   setUp()          once, when the object is first active in the hierarchy
//                    (even while the behaviour itself is disabled);
//   onEnable()       each time the behaviour becomes enabled on an active object;
//   start()          once, before the behaviour's first update and before
//                    any tap, drag or trigger call reaches it;
//   update()         every frame while the behaviour is enabled on an active object;
//   onTapDown()      a tap (one finger, or the mouse) went down on this
//                    object's collider, ray cast through the main camera; a
//                    second finger (a pinch) ends every finger's tap;
//   onTapReleased()  that tap was released over the same collider;
//   onDragStart()    the finger or mouse that went down on this object's
//                    collider moved for the first time;
//   onDrag()         it moved again, in a later frame;
//   onDragEnd()      it was lifted, wherever it was, or a second finger or
//                    the system took it (Drag::released tells which);
//   onTriggerEnter() a collider started to overlap this object's trigger, or
//                    this object's collider started to overlap a trigger;
//   onDisable()      each time the behaviour stops being enabled on an active object;
//   onDestroy()      when the behaviour or its object is destroyed, if set up.
// Tap, drag and trigger calls reach enabled behaviours of active objects only.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Operations.h"
#include "engine/Routine.h"

namespace eng {

class Collider;

// Where a pointer that went down on a collider is now. Screen positions are in
// pixels from the bottom-left corner; world positions lie at the depth, seen
// from the main camera, of the point where the pointer first hit the collider,
// so an object moved by worldPosition - worldStart follows the finger.
struct Drag {
    int pointerId = 0;      // the finger, or -1 for the mouse
    Vec2 screenStart;       // where it went down
    Vec2 screenPosition;    // where it is in this frame
    Vec2 screenDelta;       // since the last drag call
    Vec3 worldStart;        // the point of the collider it went down on
    Vec3 worldPosition;     // screenPosition at worldStart's depth
    bool released = false;  // at the end: lifted (true) or taken away (false)
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Timed routines owned by this behaviour; see Routine.h. An object routine
    // ends when the object is switched off; a scene routine plays on, and may
    // start while the object is off.
    RoutineId startRoutine(Routine routine);
    RoutineId startSceneRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    virtual void setUp() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onTapDown() {}
    virtual void onTapReleased() {}
    virtual void onDragStart(const Drag& /*drag*/) {}
    virtual void onDrag(const Drag& /*drag*/) {}
    virtual void onDragEnd(const Drag& /*drag*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // The operations interface widgets may call by name; a class declares them
    // with EQ_OPERATIONS (see Operations.h). None by default.
    virtual const OperationTable* operations() const { return nullptr; }
    // Runs a declared operation; false when the class declares none of that name.
    bool invoke(std::string_view operation, float value);

private:
    friend class World;
    template <typename Fn>
    friend void forEachLiveBehaviour(SceneObject& object, Fn fn);
    // True when a tap, drag or trigger call may reach this behaviour: enabled on
    // an active object, not being destroyed, and started. The behaviours
    // waiting to start, this one among them, start first.
    bool readyForCalls();

    bool enabled_ = true;
    bool setUpDone_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
};

// Calls fn on each enabled, set-up behaviour of an active object, as the world
// does for taps, drags and triggers; one switched on since the frame's starts
// runs start() first. A call may add components; they are reached too.
template <typename Fn>
void forEachLiveBehaviour(SceneObject& object, Fn fn);

}  // namespace eng

#include "engine/SceneObject.h"

template <typename Fn>
void eng::forEachLiveBehaviour(SceneObject& object, Fn fn) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (b && b->readyForCalls()) fn(*b);
    }
}
