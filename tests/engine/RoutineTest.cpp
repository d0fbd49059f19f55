#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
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
    frames(23);
    EXPECT_EQ(seq.steps.size(), 1u) << "0.4 s is 24 frames";
    frames(1);
    EXPECT_EQ(seq.steps.back(), "2 at 25");
    frames(1);
    EXPECT_EQ(seq.steps.back(), "3 at 26");
    frames(5);
    EXPECT_EQ(seq.steps.back(), "3 at 26");
    seq.gate = true;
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
    seq.object().setActive(false);
    EXPECT_EQ(world.routines().count(), 0u);
    frames(60);
    EXPECT_EQ(seq.steps, (std::vector<std::string>{"1", "1"})) << "stopped routines never resume";
    seq.object().setActive(true);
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
