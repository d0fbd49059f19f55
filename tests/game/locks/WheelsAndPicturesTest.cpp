// The roll lock's wheels tapped on screen (fixtures/scenes/Rolls.json, code
// 2 1 1 1, effect 7 playing "Cupboard Open"), and the picture-digit lock and
// the picture cycler pressed as interface buttons (fixtures/scenes/Pictures.json).
#include <gtest/gtest.h>

#include <string>

#include "LocksPlay.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/locks/LoadUIPin.h"
#include "game/locks/RollLock.h"
#include "game/locks/Unlock.h"

namespace {

using game::RollLock;
using lockstest::Play;

// Compares whole rotations instead of Euler numbers, since one pose can be written with different
// Euler angles.
float angleFrom(eng::SceneObject& o, eng::Vec3 euler) {
    return eng::angleBetween(o.transform().localRotation(), eng::Quat::euler(euler));
}

TEST(RollLock, TenTapsBringAWheelBackToItsStartingFaceAndValue) {
    Play play("Rolls");
    ASSERT_TRUE(play.started);
    eng::SceneObject& wheel = play.find("/Wheel 2");
    for (int taps = 1; taps <= 10; ++taps) {
        SCOPED_TRACE(std::to_string(taps) + " taps");
        play.tap("/Wheel 2");
        // The angle is checked only after this wait, which gives the turn time to finish; stopping
        // mid-turn would leave the wheel between two faces.
        play.run("wait 1.1");
        // The wheel starts on 1, so tap 1 gives 2 at -36 degrees, tap 9 gives 10 at -324, and tap
        // 10 is back to 1 at 0.
        EXPECT_EQ(RollLock::posRoll[2], taps < 10 ? taps + 1 : 1) << "the tenth face reads 10";
        EXPECT_NEAR(angleFrom(wheel, {0, taps < 10 ? -36.0f * static_cast<float>(taps) : 0, 0}), 0, 0.05);
    }
    EXPECT_EQ(play.plays("Knob"), 10);
    EXPECT_EQ(play.plays("Cupboard Open"), 0) << "wheel 1 never read 2";
    EXPECT_EQ(RollLock::posRoll[1], 1);
}

TEST(RollLock, EveryTurnThatLeavesTheWheelsOnTheCodeRunsTheEffect) {
    Play play("Rolls");
    ASSERT_TRUE(play.started);
    play.tap("/Wheel 1");  // 1 -> 2: the code 2 1 1 1
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    // Nine taps take wheel 1 from 2 through 10 to 1. None of them lands on 2, so the count must
    // stay at one.
    for (int taps = 2; taps <= 10; ++taps) play.tap("/Wheel 1");
    EXPECT_EQ(play.plays("Cupboard Open"), 1) << "off the code";
    play.tap("/Wheel 1");  // round to 2 again
    EXPECT_EQ(play.plays("Cupboard Open"), 2) << "no guard: the code again runs it again";
}

TEST(RollLock, AWheelWithoutAPositionTurnsAndSaysSo) {
    Play play("Rolls");
    ASSERT_TRUE(play.started);
    play.tap("/Loose Wheel");
    EXPECT_TRUE(play.logged("RollLock on '/Loose Wheel' has position 0, not 1 to 4; the wheel turns but sets no digit",
                            eng::LogLevel::Error));
    // Positions 1 to 4 index the array directly, which leaves slot 0 without a wheel. The loose
    // wheel's position is 0, and its turn must not write there.
    EXPECT_EQ(RollLock::posRoll, (std::array<int, 5>{0, 1, 1, 1, 1}));
    play.run("wait 1.1");
    EXPECT_NEAR(angleFrom(play.find("/Loose Wheel"), {0, -36, 0}), 0, 0.05);
}

TEST(Unlock, ASecondInstanceWarnsAndTheFirstStaysRegistered) {
    Play play("Rolls");
    ASSERT_TRUE(play.started);
    EXPECT_TRUE(play.logged("More than one instance of unlockInstance found!", eng::LogLevel::Warning));
    EXPECT_EQ(&game::Unlock::unlockInstance.get()->object(), &play.find("/Unlocks"));
}

struct Pictures : testing::Test {
    // A fatal failure in SetUp keeps the test body from running, so no case works on a scene that
    // did not start.
    void SetUp() override { ASSERT_TRUE(play.started); }
    std::string shown(int digit) {
        return play.find("/Canvas/Pin Lock/Digit " + std::to_string(digit)).get<eng::Image>()->picture;
    }
    // Both halves count: the lock has to be hidden and the solved picture shown.
    bool solved() {
        return !play.find("/Canvas/Pin Lock").activeSelf() && play.find("/Canvas/Solved Picture").activeSelf();
    }
    void pressDigit(int digit, int times = 1) {
        for (int n = 0; n < times; ++n) play.press("Digit " + std::to_string(digit));
    }
    Play play{"Pictures"};
};

TEST_F(Pictures, CodeZerosAndIndicesAtZeroSolveWithOneTapOnEachImage) {
    // The fixture's code ends in 2. With 0 here it is all zeros, which is the picture each image
    // shows after its first tap.
    play.find("/Canvas/Pin Lock").get<game::LoadUIPin>()->pinDigit4 = 0;
    for (int d = 1; d <= 4; ++d) pressDigit(d);
    play.run("frames 1");
    EXPECT_TRUE(solved());
}

TEST_F(Pictures, EachImageStepsThroughTheDigitPicturesAndWrapsAfterNine) {
    // The first tap shows picture 0, so n taps show picture n - 1: ten taps reach 9 and the
    // eleventh wraps to 0.
    pressDigit(4, 2);  // pictures 0, 1 of the code's 2
    EXPECT_EQ(shown(4), "Pin 1");
    pressDigit(1, 10);
    EXPECT_EQ(shown(1), "Pin 9");
    pressDigit(1);
    EXPECT_EQ(shown(1), "Pin 0") << "from 9 back to 0";
    pressDigit(2);
    pressDigit(3);
    play.run("frames 2");
    EXPECT_FALSE(solved()) << "the fourth image still shows 1";
    pressDigit(4);
    EXPECT_EQ(shown(4), "Pin 2");
    play.run("frames 1");
    EXPECT_TRUE(solved());
}

TEST_F(Pictures, ThePictureCyclerStepsFromOneThroughThreeAndBackToZero) {
    // The cycler has four pictures, 0 to 3, and starts on 0, so the first press already shows 1.
    const int shownNext[] = {1, 2, 3, 0, 1};
    for (int z : shownNext) {
        play.press("Puzzle Picture");
        EXPECT_EQ(play.find("/Canvas/Puzzle Picture").get<eng::Image>()->picture, "Piece " + std::to_string(z));
        EXPECT_TRUE(play.logged("Value of z is " + std::to_string(z), eng::LogLevel::Info)) << z;
    }
}

}  // namespace
