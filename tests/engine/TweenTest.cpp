/*
 * Runs tweens through whole frames of a World and reads the box's transform afterwards. A tween is
 * started by a call, moved on by world.step, and reports its end through the callback given to
 * then() together with an owner. The frame counts rest on 60 fixed steps to the second: 30 frames
 * are half of a one-second tween.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Tween.h"
#include "engine/World.h"

using namespace eng;

namespace {
struct Tweening : testing::Test {
    // Must stay the first member, because box and owner are created in it by their initialisers.
    World world;
    SceneObject& box = world.create("Box");
    Behaviour& owner = world.create("Owner").add<Behaviour>();  // owns the completions
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
};
}  // namespace

TEST_F(Tweening, ReachesTheGoalOnTimeWithTheDefaultEase) {
    int done = 0;
    tween::move(box, {10, 0, 0}, 1.0f).then(owner, [&] { ++done; });
    frames(30);
    EXPECT_NEAR(box.transform().position().x, 10 * Tweens::ease(0.5f), 1e-3);
    EXPECT_GT(box.transform().position().x, 5.0f) << "ease-out runs ahead of linear";
    // 30 and 29 frames make 59, one short of the second; the 60th must complete the tween, and the
    // five after it must not call back again.
    frames(29);
    EXPECT_EQ(done, 0);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(box.transform().position().x, 10);
    frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(Tweening, ZeroDurationAppliesAndCompletesAtOnce) {
    int done = 0;
    // No frame is run: the value is set during the call, and then() still calls a completion that
    // is attached after the tween has ended.
    tween::scale(box, {2, 2, 2}, 0).then(owner, [&] { ++done; });
    EXPECT_EQ(box.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, TheLaterStartedTweenDecidesWhileItRuns) {
    tween::localMoveAxis(box, 1, 100, 2.0f);
    frames(10);
    // Runs in frames 11 to 40, inside the first tween's 120. Frame 41 belongs to the first one
    // again, and 100 more take it past its end.
    tween::localMoveAxis(box, 1, -5, 0.5f);
    frames(30);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, -5) << "the later tween wrote last in every frame";
    // Once the later one is done, the earlier one carries on from its own curve.
    frames(1);
    EXPECT_GT(box.transform().localPosition().y, 0);
    frames(100);
    EXPECT_FLOAT_EQ(box.transform().localPosition().y, 100);
}

TEST_F(Tweening, OneAxisMovesLeaveTheOthers) {
    box.transform().setPosition({1, 2, 3});
    tween::moveAxis(box, 0, 9, 0.5f);
    tween::moveAxis(box, 2, -3, 0.5f);
    frames(30);
    EXPECT_EQ(box.transform().position(), (Vec3{9, 2, -3}));
}

TEST_F(Tweening, RotationTakesTheShortestWay) {
    box.transform().setEulerAngles({0, 350, 0});
    // Through 0 the turn is 20 degrees, the other way 340.
    tween::rotate(box, {0, 10, 0}, 1.0f);
    frames(30);
    float y = box.transform().eulerAngles().y;
    EXPECT_TRUE(y > 350 || y < 10) << "halfway from 350 to 10 is near 0, not 180: " << y;
    frames(30);
    EXPECT_NEAR(box.transform().eulerAngles().y, 10, 1e-3);
}

TEST_F(Tweening, ADestroyedTargetEndsItsTweensWithoutCompletion) {
    int done = 0;
    tween::move(box, {1, 1, 1}, 0.5f).then(owner, [&] { ++done; });
    world.destroy(box);
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(world.tweens().count(), 0u);
}

TEST_F(Tweening, ATweenStartedInAnUpdateEndsWithAWaitOfTheSameLength) {
    struct MoveAndWait : Behaviour {
        std::uint64_t tweenDone = 0, waitDone = 0;
        bool started = false;
        void update() override {
            if (started) return;
            started = true;
            // Tween and routine start in the same update, so both run out after 0.4 s, or 24
            // frames, well within the 40 that are run.
            tween::localMoveAxis(object(), 0, 1, 0.4f).then(*this, [this] { tweenDone = world().time().frameCount; });
            startRoutine(waitThenNote());
        }
        Routine waitThenNote() {
            co_await Wait(0.4f);
            waitDone = world().time().frameCount;
        }
    };
    auto& b = box.add<MoveAndWait>();
    frames(40);
    // Zero means not finished; without this check, two zeros would pass as equal.
    ASSERT_NE(b.tweenDone, 0u);
    EXPECT_EQ(b.tweenDone, b.waitDone) << "both count 0.4 s on the game clock from the same moment";
}

TEST_F(Tweening, ASnapEndsTheTweensAlreadyDrivingThatValue) {
    tween::move(box, {10, 0, 0}, 1.0f);
    tween::rotate(box, {0, 90, 0}, 1.0f);
    frames(1);
    // Duration 0 on the x axis alone still ends the earlier move, which drives the same position.
    tween::moveAxis(box, 0, -5, 0);
    frames(30);
    EXPECT_FLOAT_EQ(box.transform().position().x, -5) << "the earlier move does not undo the snap";
    EXPECT_GT(box.transform().eulerAngles().y, 1.0f) << "the rotation, another value, runs on";
}

TEST_F(Tweening, ACompletionWhoseOwnerIsGoneIsNotCalled) {
    int done = 0;
    tween::move(box, {1, 0, 0}, 0.5f).then(owner, [&] { ++done; });
    // Only the owner of the callback goes; the box being moved stays.
    world.destroy(owner.object());
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(box.transform().position().x, 1) << "the tween itself still runs to its goal";
}
