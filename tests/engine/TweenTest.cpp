#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "engine/World.h"

using namespace eng;

namespace {
struct Tweening : testing::Test {
    World world;
    SceneObject& box = world.create("Box");
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
};
}  // namespace

TEST_F(Tweening, ReachesTheGoalOnTimeWithTheDefaultEase) {
    int done = 0;
    tween::move(box, {10, 0, 0}, 1.0f).then([&] { ++done; });
    frames(30);
    EXPECT_NEAR(box.transform().position().x, 10 * Tweens::ease(0.5f), 1e-3);
    EXPECT_GT(box.transform().position().x, 5.0f) << "ease-out runs ahead of linear";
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
    tween::scale(box, {2, 2, 2}, 0).then([&] { ++done; });
    EXPECT_EQ(box.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(done, 1);
}

TEST_F(Tweening, TheLaterStartedTweenDecidesWhileItRuns) {
    tween::localMoveAxis(box, 1, 100, 2.0f);
    frames(10);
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
    tween::rotate(box, {0, 10, 0}, 1.0f);
    frames(30);
    float y = box.transform().eulerAngles().y;
    EXPECT_TRUE(y > 350 || y < 10) << "halfway from 350 to 10 is near 0, not 180: " << y;
    frames(30);
    EXPECT_NEAR(box.transform().eulerAngles().y, 10, 1e-3);
}

TEST_F(Tweening, ADestroyedTargetEndsItsTweensWithoutCompletion) {
    int done = 0;
    tween::move(box, {1, 1, 1}, 0.5f).then([&] { ++done; });
    world.destroy(box);
    frames(60);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(world.tweens().count(), 0u);
}
