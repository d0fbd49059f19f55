/*
 * Checks coroutine routines that behaviours start and the world resumes as it steps. A routine
 * runs at once up to its first co_await, then goes on in the step where its wait is over. Object
 * routines end when their object is switched off, while scene routines play on until they finish,
 * are stopped or lose their behaviour. The tests record progress in the behaviours and compare it
 * after a known number of frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/World.h"

using namespace eng;

namespace {

struct Sequencer : Behaviour {
    std::vector<std::string> steps;
    bool gate = false;

    Routine inner() {
        steps.push_back("inner begins");
        co_await Wait(0.5f);
        steps.push_back("inner ends");
    }
    Routine sequence() {
        steps.push_back("1");                     // runs at once
        co_await Wait(0.4f);
        steps.push_back("2 at " + std::to_string(world().time().frameCount));
        co_await NextFrame();
        steps.push_back("3 at " + std::to_string(world().time().frameCount));
        co_await Until([this] { return gate; });
        steps.push_back("4");
        // Runs the inner routine as part of this one: "5" is not recorded until "inner ends" has
        // been.
        co_await inner();
        steps.push_back("5");
    }
};

struct Routines : testing::Test {
    World world;
    Sequencer& seq = world.create("S").add<Sequencer>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
};

}  // namespace

TEST_F(Routines, StepsWaitForGameTimeFramesAndConditions) {
    world.step(Time::kFixedStep);  // frame 1, t = 1/60
    seq.startRoutine(seq.sequence());
    EXPECT_EQ(seq.steps, std::vector<std::string>{"1"});
    // The routine starts after frame 1, so its 24 frames of waiting end on frame 25. These 23
    // steps stop one short of that, at frame 24.
    frames(23);
    EXPECT_EQ(seq.steps.size(), 1u) << "0.4 s is 24 frames";
    frames(1);
    EXPECT_EQ(seq.steps.back(), "2 at 25");
    frames(1);
    EXPECT_EQ(seq.steps.back(), "3 at 26");
    frames(5);
    EXPECT_EQ(seq.steps.back(), "3 at 26");
    seq.gate = true;
    // With the gate open, "4" and "inner begins" are both recorded in this one step, as no wait
    // lies between them. The inner wait of 0.5 s then takes the 30 frames below.
    frames(1);
    EXPECT_EQ(seq.steps.back(), "inner begins");
    frames(30);
    EXPECT_EQ(seq.steps.back(), "5");
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(Routines, DeactivationAndStopsEndRoutines) {
    RoutineId a = seq.startRoutine(seq.sequence());
    seq.startRoutine(seq.sequence());
    EXPECT_EQ(world.routines().count(), 2u);
    seq.stopRoutine(a);
    EXPECT_EQ(world.routines().count(), 1u);
    // Switching the object off ends its routines at once, without a step. Switching it on again
    // later does not bring them back.
    seq.object().setActive(false);
    EXPECT_EQ(world.routines().count(), 0u);
    frames(60);
    EXPECT_EQ(seq.steps, (std::vector<std::string>{"1", "1"})) << "stopped routines never resume";
    seq.object().setActive(true);
    // An empty Routine has nothing to run, and the id returned for it tests as false.
    EXPECT_FALSE(seq.startRoutine(Routine()));
    seq.startRoutine(seq.sequence());
    seq.stopAllRoutines();
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    seq.startRoutine(seq.sequence());
    world.destroy(seq.object());
    frames(1);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthers) {
    struct SelfStopper : Behaviour {
        int after = 0;
        Routine run() {
            co_await NextFrame();
            // The stop does not cut the body short: it runs on to its next co_await, so after
            // becomes 1. The second increment lies beyond that wait and is not reached.
            stopAllRoutines();  // stops this very routine: it must not resume again
            ++after;
            co_await NextFrame();
            ++after;
        }
    };
    auto& s = world.create("Stopper").add<SelfStopper>();
    s.startRoutine(s.run());
    frames(3);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(world.routines().count(), 0u);
}

// A reward's sequence belongs to the scene: hiding its room (a parent) ends the
// object routines only; the scene routine plays to its last step, and ends early
// only on a stop, or when its behaviour goes with its scene.
TEST_F(Routines, SceneRoutinesPlayOnWhileTheirObjectIsSwitchedOff) {
    SceneObject& room = world.create("Room");
    auto& reward = world.create("Reader", &room).add<Sequencer>();
    reward.gate = true;
    reward.startRoutine(reward.sequence());
    RoutineId scene = reward.startSceneRoutine(reward.sequence());
    EXPECT_TRUE(world.sceneRoutinesRunning());
    room.setActive(false);
    EXPECT_TRUE(world.routines().running(scene));
    EXPECT_EQ(world.routines().count(), 1u) << "the object routine ended with its room";
    // With the gate already open the sequence needs about 0.4 s plus 0.5 s and a frame or two,
    // some 56 frames, so 60 are enough.
    frames(60);
    EXPECT_EQ(reward.steps.back(), "5") << "every step ran while the room was hidden";
    EXPECT_FALSE(world.sceneRoutinesRunning());

    // Started while hidden, it runs too; an explicit stop ends it.
    scene = reward.startSceneRoutine(reward.sequence());
    EXPECT_TRUE(world.routines().running(scene));
    reward.stopRoutine(scene);
    EXPECT_FALSE(world.sceneRoutinesRunning());
    reward.startSceneRoutine(reward.sequence());
    reward.stopAllRoutines();
    EXPECT_FALSE(world.sceneRoutinesRunning());

    // A scene unload destroys its behaviours, and their scene routines with them.
    world.beginLoad(1);
    // Created between beginLoad(1) and endLoad, this object belongs to scene 1 and goes when that
    // scene is unloaded.
    SceneObject& other = world.create("Other Room");
    auto& leaving = world.create("Door", &other).add<Sequencer>();
    world.endLoad();
    leaving.startSceneRoutine(leaving.sequence());
    other.setActive(false);
    EXPECT_TRUE(world.sceneRoutinesRunning());
    world.unloadScene(1);
    EXPECT_FALSE(world.sceneRoutinesRunning());
    // Steps well past the 0.4 s wait. A routine left over from the unload would resume here and
    // touch a destroyed behaviour.
    frames(60);
}

// What saves wait on: every other scene routine has ended, or the bound ran
// out (with a warning); the routine that waits never waits for itself.
TEST_F(Routines, WaitingForSceneRoutinesIsBoundedAndSkipsTheWaiter) {
    struct Reward : Behaviour {
        float length = 0;
        Routine play() { co_await Wait(length); }
    };
    struct Saver : Behaviour {
        double resumedAt = -1;
        bool allEnded = false;
        Routine save(float bound) {
            // The awaited value is true when the other scene routines ended in time and false when
            // the bound ran out first.
            allEnded = co_await SceneRoutinesEnded(bound);
            resumedAt = world().time().time;
        }
    };
    auto& reward = world.create("Reward").add<Reward>();
    auto& saver = world.create("Saver").add<Saver>();
    struct Case {
        float rewardLength;  // 0: no reward runs
        bool saverIsSceneRoutine;
        double resumesAt;
        bool allEnded;
    };
    // With a bound of 3 s, a 1 s reward lets the saver go on at 1, and a 10 s one holds it until 3
    // and brings the warning. The third case has only the saver's own scene routine running, so it
    // goes on at once.
    for (Case c : {Case{1, false, 1, true}, Case{10, false, 3, false}, Case{0, true, 0, true}, Case{1, true, 1, true}}) {
        SCOPED_TRACE("reward " + std::to_string(c.rewardLength) + " s, saver a scene routine: " +
                     std::to_string(c.saverIsSceneRoutine));
        // The 10 s reward outlasts its case's 4 s of frames and would hold up the next case if it
        // were not stopped here.
        reward.stopAllRoutines();
        log::clearCaptured();
        const double t0 = world.time().time;
        if (c.rewardLength > 0) {
            reward.length = c.rewardLength;
            reward.startSceneRoutine(reward.play());
        }
        // Marks the saver as not yet resumed, so a result left from the case before cannot pass
        // for this one.
        saver.resumedAt = -1;
        if (c.saverIsSceneRoutine) saver.startSceneRoutine(saver.save(3));
        else saver.startRoutine(saver.save(3));
        frames(4 * 60);
        // Time moves in whole frames, so the saver may resume a frame away from the exact moment;
        // one and a half frames of tolerance allow for that.
        EXPECT_NEAR(saver.resumedAt - t0, c.resumesAt, 1.5 / 60);
        EXPECT_EQ(saver.allEnded, c.allEnded);
        EXPECT_EQ(log::contains("Scene routines still run after 3 s; going on without them", LogLevel::Warning),
                  !c.allEnded);
    }
}
