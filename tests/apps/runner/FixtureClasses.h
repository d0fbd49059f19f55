#pragma once
// The behaviours of the runner's test room (fixtures/scenes/Room.json), for
// every test that loads it.
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace fixture {

// Rises by `lift` half a second after each tap, and says so when it is up.
struct LiftOnTap : eng::Behaviour {
    float lift = 1;
    EQ_FIELDS(LiftOnTap, lift)
    static inline int taps = 0;
    EQ_CLASS_VALUES(LiftOnTap, taps)

    void onTapReleased() override {
        ++taps;
        if (auto* sound = object().get<eng::AudioSource>()) sound->play();
        startRoutine(Lift());
    }
    eng::Routine Lift() {
        co_await eng::Wait(0.5f);
        eng::tween::moveAxis(object(), 1, transform().position().y + lift, 1.0f).then(*this, [this] {
            eng::log::info(object().name() + " lifted");
        });
    }
};

struct CountEntries : eng::Behaviour {
    EQ_FIELDS(CountEntries)
    static inline int entries = 0;
    EQ_CLASS_VALUES(CountEntries, entries)
    void onTriggerEnter(eng::Collider& other) override {
        ++entries;
        eng::log::info(other.object().name() + " entered " + object().name());
    }
};

// Follows the finger that grabbed it, and counts the times it was let go.
struct FollowDrag : eng::Behaviour {
    EQ_FIELDS(FollowDrag)
    static inline int drops = 0;
    EQ_CLASS_VALUES(FollowDrag, drops)
    eng::Vec3 grabbedAt;

    void onDragStart(const eng::Drag& d) override {
        grabbedAt = transform().position();
        onDrag(d);
    }
    void onDrag(const eng::Drag& d) override { transform().setPosition(grabbedAt + (d.worldPosition - d.worldStart)); }
    void onDragEnd(const eng::Drag& d) override {
        onDrag(d);
        if (d.released) ++drops;
    }
};

struct SwitchOff : eng::Behaviour {
    EQ_FIELDS(SwitchOff)
    void TurnOff() { object().setActive(false); }
    EQ_OPERATIONS(SwitchOff, TurnOff)
};

// Once per process: the registry refuses a class twice.
inline void registerFixtureClasses(eng::ClassRegistry& r) {
    static const bool done = [&] {
        r.addComponent<LiftOnTap>();
        r.addComponent<CountEntries>();
        r.addComponent<FollowDrag>();
        r.addComponent<SwitchOff>();
        return true;
    }();
    (void)done;
}

}  // namespace fixture
