// The phones and the ship's speakers (fixtures/scenes/Phones.json), the
// screen wall (Screens.json), the zoom camera (Zoom.json) and the chapter's
// start.
#include <gtest/gtest.h>

#include "WarehousePlay.h"
#include "engine/Camera.h"
#include "engine/VideoPlayer.h"
#include "game/chapters/warehouse/CheckPacking.h"
#include "game/chapters/warehouse/DragDrop.h"
#include "game/chapters/warehouse/PhoneDial1.h"
#include "game/chapters/warehouse/PhoneDial2.h"
#include "game/chapters/warehouse/ShipAudio.h"
#include "game/chapters/warehouse/WarehouseResetStatic.h"
#include "game/chapters/warehouse/Zoom.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/SolutionItem.h"
#include "game/locks/RollLock.h"
#include "game/locks/SquareLockButton.h"

namespace {

using game::PhoneDial1;
using game::PhoneDial2;
using game::ShipAudio;
using warehousetest::Play;

void dial(Play& play, const std::string& line, const std::string& digits) {
    for (char d : digits) play.tap("Line " + line + " Key " + std::string(1, d));
}

TEST(Phones, TheNumberAsTheLastThreeDigitsSwitchesItsSpeaker) {
    // The unsolved rows each break the rule differently: "31" is too short, "413" has the right
    // digits in the wrong order, and "2969" ends in 969 although it contains a 9, a 6 and a 2.
    const struct {
        const char* line;
        const char* digits;
        bool solved;
    } cases[] = {
        {"1", "314", true}, {"1", "5314", true}, {"1", "31", false}, {"1", "413", false},
        {"1", "3144", true},  // solved on the 4 of 314 already
        {"2", "962", true}, {"2", "9962", true}, {"2", "2969", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line ") + c.line + ": " + c.digits);
        // Built inside the loop because a solved line stays solved: its keypad is switched off and
        // its slot holds 2, which would spoil the next row.
        Play play("Phones");
        ASSERT_TRUE(play.started);
        dial(play, c.line, c.digits);
        // The line's digit is its slot in ShipAudio::i, where 1 means not yet dialled and 2 means
        // solved. As the lines are 1 and 2, 3 - slot is the other one.
        const int slot = c.line[0] - '0';
        EXPECT_EQ(ShipAudio::i[static_cast<std::size_t>(slot)], c.solved ? 2 : 1);
        EXPECT_EQ(play.find(std::string("/Line ") + c.line + " Keypad").activeSelf(), !c.solved);
        EXPECT_EQ(play.plays("Digital Button 2"), c.solved ? 1 : 0);
        EXPECT_EQ(ShipAudio::i[static_cast<std::size_t>(3 - slot)], 1) << "the other line is untouched";
    }
}

// The history falls back before its end; the digits dialled just before carry
// over, so the number is still the last three dialled.
TEST(Phones, ANumberDialledAcrossTheFallBackStillCountsAndStaleDigitsDoNot) {
    Play play("Phones");
    ASSERT_TRUE(play.started);
    // 97 zeros and the 3 make 98 digits, the longest history before the fall back. The 3 is then
    // the digit that has to be carried to the front, followed by the 1 that triggers it.
    dial(play, "1", std::string(97, '0') + "3");
    EXPECT_EQ(PhoneDial1::phoneCount, 98);
    dial(play, "1", "1");
    EXPECT_EQ(PhoneDial1::phoneCount, 2) << "the 99th digit falls back";
    EXPECT_EQ(PhoneDial1::phone[0], 3);
    EXPECT_EQ(PhoneDial1::phone[1], 1);
    dial(play, "1", "4");
    EXPECT_EQ(ShipAudio::i[1], 2);
}

TEST(Phones, DigitsLeftFromAnEarlierVisitDoNotCountAfterTheStart) {
    Play play("Phones");
    ASSERT_TRUE(play.started);
    PhoneDial2::phone[0] = 9, PhoneDial2::phone[1] = 6;  // left from an earlier visit; the start set the count to 0
    // With the count at 0 this 2 is the first digit of the visit. If the stale 9 and 6 were
    // counted, it would complete 962 and solve the line.
    dial(play, "2", "2");
    EXPECT_EQ(ShipAudio::i[2], 1);
    dial(play, "2", "962");
    EXPECT_EQ(ShipAudio::i[2], 2);
}

TEST(Phones, ASpeakerPlaysItsFirstMessageUntilItsNumberIsDialled) {
    Play play("Phones");
    ASSERT_TRUE(play.started);
    play.tap("Speaker 1");
    EXPECT_EQ(play.plays("Speaker 1 Before"), 1);
    dial(play, "1", "314");
    play.tap("Speaker 1");
    EXPECT_EQ(play.plays("Speaker 1 After"), 1);
    // Neither 1 nor 2, so no message belongs to it. The total of 2 below is the one play from each
    // of the two earlier taps.
    ShipAudio::i[1] = 7;
    play.tap("Speaker 1");
    EXPECT_EQ(play.plays("Speaker 1 Before") + play.plays("Speaker 1 After"), 2) << "other values play nothing";
}

// Screen wall.

TEST(Screens, AButtonShowsItsClipForTenSecondsWithTheButtonsDeadAndTheSilencerStopsTheNoise) {
    Play play("Screens");
    ASSERT_TRUE(play.started);
    auto& player = play.get<eng::VideoPlayer>("Main Screen");
    // Kept so that the later checks can tell this very clip from the camera's one, by pointer.
    const eng::VideoClip* main = player.clip;
    ASSERT_NE(main, nullptr) << "the screen takes its own clip at set-up";
    play.tap("Cam 3");
    EXPECT_EQ(play.plays("Noise"), 1);
    ASSERT_NE(player.clip, nullptr);
    EXPECT_NE(player.clip, main);
    EXPECT_TRUE(player.isPlaying());
    for (const char* b : {"Cam 1", "Cam 2", "Cam 3", "Cam 4"}) EXPECT_FALSE(play.colliderOn(b)) << b;
    play.tap("Mute");
    EXPECT_EQ(play.stops("Noise"), 1);
    // Just past the ten seconds. The silencer was tapped long before, so it is the time running
    // out that brings back the screen's clip and the buttons.
    play.wait(10.1f);
    EXPECT_EQ(player.clip, main);
    for (const char* b : {"Cam 1", "Cam 2", "Cam 3", "Cam 4"}) EXPECT_TRUE(play.colliderOn(b)) << b;
}

// Zoom camera.

struct ZoomFixture : testing::Test {
    // Must stay the first member: the two references below are taken from it, and members are
    // initialised in the order they are declared.
    Play play{"Zoom"};
    game::Zoom& zoom = play.get<game::Zoom>("Viewer");
    eng::SceneObject& camera = play.find("CCTV");
    void SetUp() override {
        ASSERT_TRUE(play.started);
        // Puts the player in the close-up, where taps pan the camera; the frame after it lets the
        // scene run once in that state.
        game::PlayerController::inFocus = 1;
        play.run("frames 1");
    }
    // Taps a screen point, given as "x y" in pixels with y growing upwards, and waits until the
    // camera has reached its target, so that its position can be compared at once.
    void pan(const char* at) {
        play.run(std::string("tap-at ") + at);
        play.wait(0.2f);
    }
};

TEST_F(ZoomFixture, APanStepsItsTargetFirstSoTheFirstPanBackMovesBack) {
    EXPECT_EQ(zoom.side, 2) << "local x 0.1";
    pan("1000 400");  // right: side 2 moves local x down a step
    // Expected positions are counted from the stored target, 0.01318407, in steps of 0.1: two pans
    // right give -0.0868 and then -0.1868, and the pan left returns to -0.0868. A target stepped
    // only after the move would make that first pan back go the wrong way.
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, 0.01318407f - 0.1f);
    pan("1000 400");
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, 0.01318407f - 0.2f);
    pan("300 380");   // left: straight back a step
    EXPECT_FLOAT_EQ(camera.transform().localPosition().x, 0.01318407f - 0.1f);
    play.wait(1);
    EXPECT_FLOAT_EQ(play.get<eng::Camera>("CCTV").orthographicSize, 0.18f);
    EXPECT_EQ(game::PlayerController::hitName, "Null");
    pan("650 20");    // down: side 2 moves local z up a step
    // The z step is 0.2, twice the x step, and z has its own target that the sideways pans left
    // alone.
    EXPECT_FLOAT_EQ(camera.transform().localPosition().z, -3.980079f + 0.2f);
}

TEST_F(ZoomFixture, ATargetIsHeldAtItsLimit) {
    // Only the target is set, not the camera, because a pan steps from the target. A step of 0.2
    // from -11.1 would reach -11.3, past the limit, so it is held at -11.2.
    zoom.rightZ = -11.1f;
    pan("700 700");  // up: side 2's limit is -11.2
    EXPECT_FLOAT_EQ(camera.transform().localPosition().z, -11.2f);
    pan("700 700");
    EXPECT_FLOAT_EQ(camera.transform().localPosition().z, -11.2f);
    // The target itself is held, not just the camera; otherwise repeated pans would pile up beyond
    // the limit and need as many pans back.
    EXPECT_FLOAT_EQ(zoom.rightZ, -11.2f);
}

TEST_F(ZoomFixture, ThePanFollowsTheCamerasSideOnlyWhileNotPanning) {
    pan("1000 400");
    camera.transform().setLocalPosition({4, 0, 0});  // side 1's band, but the player is panning
    play.run("frames 1");
    EXPECT_EQ(zoom.side, 2);
    game::PlayerController::inFocus = 0;  // the close-up ends
    play.run("frames 2");
    EXPECT_EQ(zoom.side, 1);
    // An x of 2 belongs to neither side, so the last side found, 1, is kept.
    camera.transform().setLocalPosition({2, 0, 0});  // outside both bands
    play.run("frames 1");
    EXPECT_EQ(zoom.side, 1);
}

TEST(WarehouseStart, PutsTheChaptersValuesBack) {
    Play play("Phones");
    ASSERT_TRUE(play.started);
    // Values a played visit could leave, set away from their starting values so that the reset has
    // something to undo.
    game::CheckPacking::doneLane = {0, 1, 6, 2, 3, 1, 4, 1, 3};
    game::DragDrop::wireSquarePos.fill(5);
    game::DragDrop::selectedPiece = 1;
    PhoneDial1::phoneCount = 12;
    PhoneDial2::phoneCount = 40;
    ShipAudio::i = {2, 2, 2};
    game::SolutionItem::piecesCount = 3;
    game::RollLock::posRoll = {0, 4, 5, 6, 7};
    game::SquareLockButton::pos3value = 9;
    // Made and started by hand rather than by a scene, so the changes checked below come from this
    // one call.
    game::WarehouseResetStatic reset;
    reset.start();
    EXPECT_EQ(game::CheckPacking::doneLane, (std::array<int, 9>{}));
    // Only the first nine places are put back; the last three keep the 5 they were filled with.
    EXPECT_EQ(game::DragDrop::wireSquarePos, (std::array<int, 12>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5}));
    EXPECT_EQ(game::DragDrop::selectedPiece, 0);
    EXPECT_EQ(PhoneDial1::phoneCount + PhoneDial2::phoneCount, 0);
    EXPECT_EQ(ShipAudio::i, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(game::SolutionItem::piecesCount, 0);
    // Place 0 goes to 0 while the four others start at 1, not 0.
    EXPECT_EQ(game::RollLock::posRoll, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(game::SquareLockButton::pos3value, 0);
}

}  // namespace
