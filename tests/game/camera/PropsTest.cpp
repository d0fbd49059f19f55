// The smaller camera props (fixtures/scenes/Props.json): a door that swings
// open, a locked door opened in sequence, fades, a hint arrow, and a back
// button out of a close-up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "game/camera/CameraRotation.h"
#include "game/interaction/PlayerController.h"

namespace camera_test {
namespace {

using game::CameraRotation;
using game::PlayerController;

// The base SetUp comes first, because it resets the class-wide values that the scene then starts
// from.
struct Props : CameraPlay {
    void SetUp() override {
        CameraPlay::SetUp();
        start("Props");
    }
    // Compares rotations rather than Euler angles, as one rotation can be written with different
    // angles.
    bool turnedTo(const std::string& path, eng::Vec3 localEuler) {
        return eng::angleBetween(obj(path).transform().localRotation(), eng::Quat::euler(localEuler)) < 0.05f;
    }
    float fadeAlpha() { return obj("Fade").get<eng::Image>()->color.a; }
    float arrowHeight() { return localHeight("Arrow"); }
};

TEST_F(Props, ADoorSwingsOpenOnceAndThenShowsTheWayOn) {
    run("tap Gate");
    EXPECT_EQ(plays("Door Open"), 1);
    EXPECT_FALSE(colliderOn("Gate"));
    // The swing takes two seconds, so the way on is checked at 1.9 s and again at 2.1 s.
    wait(1.9f);
    EXPECT_FALSE(active("/Gate Pass"));
    wait(0.2f);
    EXPECT_TRUE(active("/Gate Pass"));
    EXPECT_TRUE(turnedTo("/Gate", {0, 90, 0}));
    // Uses runLine directly, because run() would fail on the error message that is expected here.
    // The collider went off with the first tap, and that is what keeps the door from swinging
    // twice.
    EXPECT_EQ(runner->runLine("tap Gate"), "/Gate has no enabled collider to tap");
}

TEST_F(Props, ASolvedLockOpensItsDoorInSevenSteps) {
    eng::Camera& cam = cameraOf("/Main Camera");
    // No close-up is played in this test, so the pose the camera flies back to is put in by hand.
    // The last two checks expect the camera there.
    PlayerController::camPosBeforeHit = {1, 1, -10};  // as a close-up of the lock would have saved it
    PlayerController::camOrthoBeforeHit = 4;
    run("tap \"Solve Lock\"");
    EXPECT_EQ(CameraRotation::cameraRotationOn, 1);
    EXPECT_FALSE(PlayerController::playerClickOn);
    // From here each check lies about 0.1 s to one side of the end of a step, so a step that comes
    // early or late is caught.
    wait(1.9f);
    EXPECT_TRUE(active("/Locked Door/Full Lock"));
    wait(0.2f);  // 2.1 s
    EXPECT_FALSE(active("/Locked Door/Full Lock"));
    EXPECT_TRUE(turnedTo("/Locked Door/Lock", {25, 0, 0}));
    EXPECT_TRUE(active("/Locked Door/Arrow Buttons"));
    wait(1);  // 3.1 s
    EXPECT_FALSE(active("/Locked Door/Arrow Buttons"));
    wait(2);  // 5.1 s
    EXPECT_FLOAT_EQ(localHeight("/Locked Door/Handle"), 1);
    EXPECT_TRUE(turnedTo("/Locked Door/Handle", {0, -30, 0}));
    EXPECT_EQ(plays("Door Open"), 1);
    wait(1.8f);  // 6.9 s
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_FALSE(active("/Locked Door/Pass"));
    EXPECT_EQ(CameraRotation::cameraRotationOn, 1) << "held until the camera is back";
    wait(0.2f);  // 7.1 s
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_TRUE(active("/Locked Door/Pass"));
    EXPECT_EQ(CameraRotation::cameraRotationOn, 0);
    EXPECT_EQ(PlayerController::inFocus, 0);
    EXPECT_TRUE(turnedTo("/Locked Door/Leaf", {0, 0, 30}));
    EXPECT_LT((cam.transform().position() - eng::Vec3{1, 1, -10}).length(), 1e-3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 4);
}

// The sequence is the scene's: the room rig hiding the door half-way (here, the
// door itself) neither stops it nor keeps input held.
TEST_F(Props, ASolvedLocksDoorOpensThoughItsRoomIsHiddenHalfWay) {
    run("tap \"Solve Lock\"");
    wait(2.5f);
    obj("/Locked Door").setActive(false);
    // 2.5 + 4.6 = 7.1 s after the tap, the same moment at which the test above finds the sequence
    // finished.
    wait(4.6f);  // past the whole reward: the leaf has swung and input is back
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_EQ(CameraRotation::cameraRotationOn, 0);
    // activeSelf, because the hidden door above it makes active() false whatever the sequence did.
    EXPECT_TRUE(obj("/Locked Door/Pass").activeSelf());
    EXPECT_TRUE(turnedTo("/Locked Door/Leaf", {0, 0, 30}));
}

TEST_F(Props, FadesCoverTheScreenAndUncoverIt) {
    EXPECT_FLOAT_EQ(fadeAlpha(), 0) << "clear from the start";
    run("tap \"Fade Out And In\"");  // Fade(1, 0, 1): opaque over 1 s, then clear over 1 s
    wait(0.5f);
    // Half-way in time but three quarters opaque, since the fade slows toward its end: 1 - 0.5 *
    // 0.5 = 0.75. The way back mirrors this with 0.25 at half time.
    EXPECT_NEAR(fadeAlpha(), 0.75f, 0.03f);
    // 0.98 s after the tap, just before the fade turns round.
    wait(0.48f);
    EXPECT_NEAR(fadeAlpha(), 1, 0.01f);
    wait(0.52f);
    EXPECT_NEAR(fadeAlpha(), 0.25f, 0.03f) << "on its way back";
    wait(2.5f);
    EXPECT_FLOAT_EQ(fadeAlpha(), 0) << "clear again after 4 s";

    run("tap \"Fade Out\"");  // OnlyFade(1, 5), tapped through the fade image: it catches no taps
    wait(2.5f);
    EXPECT_NEAR(fadeAlpha(), 0.75f, 0.03f);
    // Ten seconds in all, twice the length of the fade, so a way back would have shown by now.
    wait(7.5f);
    EXPECT_FLOAT_EQ(fadeAlpha(), 1) << "left opaque";
}

TEST_F(Props, TheArrowBobsAndStopsWhereItIsWhileHidden) {
    // The arrow's height in each frame for a while.
    auto track = [&](float seconds) {
        std::vector<float> heights;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            // One frame at a time, so that an index in the result divided by 60 is a time in
            // seconds.
            runner->frames(1);
            heights.push_back(arrowHeight());
        }
        return heights;
    };
    run("tap \"Arrow Off\"");
    EXPECT_FALSE(active("Arrow"));
    run("tap \"Arrow On\"");
    std::vector<float> bob = track(1.25f);
    // The search stops after 0.75 s, so it finds the first top and not a point on the next rise.
    auto top = std::max_element(bob.begin(), bob.begin() + 45);
    EXPECT_NEAR(*top, 1.5f, 1e-4f);
    EXPECT_NEAR(static_cast<float>(top - bob.begin()) / 60, 0.5f, 0.07f) << "half a second up";
    EXPECT_NEAR(*std::min_element(top, bob.end()), 1, 1e-4f) << "and half a second down";
    // At 1.25 s the arrow is a quarter of a second into its second rise.
    EXPECT_GT(bob.back(), bob[bob.size() - 2]) << "and up again";

    run("tap \"Arrow Off\"");
    const float stopped = arrowHeight();
    wait(1);
    EXPECT_FLOAT_EQ(arrowHeight(), stopped);
    run("tap \"Arrow On\"");
    // Shorter than the half-second rise, so the heights must not fall anywhere in it. An arrow
    // that carried on downward from where it stopped would break the sorted order.
    std::vector<float> again = track(0.45f);
    EXPECT_TRUE(std::is_sorted(again.begin(), again.end())) << "first toward the second height";
    EXPECT_GT(again.back(), 1.45f);
}

TEST_F(Props, TheBackButtonFliesTheCameraOutOfACloseUp) {
    eng::Camera& cam = cameraOf("/Main Camera");
    run("tap Box");
    wait(1.05f);
    // Fatal, as the back button has nothing to return from unless the close-up was reached.
    ASSERT_EQ(PlayerController::inFocus, 1);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2);
    EXPECT_FALSE(colliderOn("Box"));
    // Drops the sounds of getting into the close-up, so that the two counts below belong to the
    // button alone.
    clearSounds();
    run("tap Back");
    EXPECT_EQ(plays("Pickup Item"), 1);
    wait(1.05f);
    EXPECT_EQ(PlayerController::inFocus, 0);
    EXPECT_TRUE(CameraRotation::CameraRotationScript);
    EXPECT_TRUE(colliderOn("Box"));
    EXPECT_LT((cam.transform().position() - eng::Vec3{0, 0, -10}).length(), 1e-3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 5);
    EXPECT_EQ(plays("Room Change"), 1) << "the back button's room change, with no menu view to switch";
}

}  // namespace
}  // namespace camera_test
