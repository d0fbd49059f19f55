// The House's clue props and the cassette swap on screen
// (fixtures/scenes/Puzzles.json): the radio's tune, the side table's drawers,
// the light switch, the two-picture frame and the tape that goes in the radio.
#include <gtest/gtest.h>

#include <string>

#include "HousePlay.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"

namespace {

using housetest::Play;

// The collider is dereferenced unchecked, so the object must carry one.
bool colliderOn(eng::SceneObject& o) { return o.get<eng::Collider>()->enabled; }

TEST(Radio, PlaysTheTuneAfterTheRewindAndCannotBeRestartedMeanwhile) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    eng::SceneObject& radio = play.find("/Radio");
    play.tap("/Radio");
    EXPECT_FALSE(colliderOn(radio));
    // The waits add up from the tap: no note at 3.4 s, the first by 3.6 s, the last still sounding
    // at 8.5 s, and the radio open to taps again by 9.6 s.
    play.run("wait 3.4");
    EXPECT_EQ(play.plays("A"), 0) << "still rewinding";
    play.run("wait 0.2");
    EXPECT_EQ(play.plays("A"), 1);
    play.run("wait 4.9");
    EXPECT_FALSE(colliderOn(radio)) << "the G has not ended";
    play.run("wait 1.1");
    EXPECT_TRUE(colliderOn(radio));
    EXPECT_EQ(play.played({"Cassette Rewind", "A", "B", "D", "e", "E", "G"}), "Cassette Rewind A B D e E G");
}

TEST(SideTable, OpensDrawersThreeOneTwoFourOneAfterAnother) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    eng::SceneObject& table = play.find("/Side Table");
    // Lists the drawers past y -0.25 in rising number, so two drawers open together would add two
    // digits at once and spoil the order string.
    const auto openOnes = [&] {
        std::string out;
        for (int d = 1; d <= 4; ++d)
            if (play.find("/Side Table/Drawer " + std::to_string(d)).transform().localPosition().y < -0.25f)
                out += std::to_string(d);
        return out;
    };
    play.tap("/Side Table");
    EXPECT_FALSE(colliderOn(table));
    std::string order;
    // A drawer takes two seconds, one out and one back, so the even steps look at 1, 3, 5 and 7 s
    // and append 3, 1, 2 and 4; the odd steps only let the drawer close.
    for (int step = 0; step < 8; ++step) {
        play.run("wait 1");  // each drawer is open at the end of its first second
        if (step % 2 == 0) order += openOnes();
    }
    EXPECT_EQ(order, "3124");
    play.run("wait 0.1");
    EXPECT_EQ(play.plays("Drawer OpenClose"), 4);
    EXPECT_TRUE(colliderOn(table));
    EXPECT_EQ(openOnes(), "");
}

TEST(LightSwitch, DarkShowsTheFourArrowsAndLightHidesThem) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    const auto arrows = [&] {
        int shown = 0;
        for (int a = 1; a <= 4; ++a) shown += play.find("/Arrow " + std::to_string(a)).activeSelf();
        return shown;
    };
    // The second round starts from what the first one left, so a switch that worked only once
    // would fail; two rounds of two taps give the four button sounds.
    for (int round = 0; round < 2; ++round) {
        play.tap("/Light Switch");
        EXPECT_FALSE(play.find("/Ceiling Light").activeSelf());
        EXPECT_EQ(arrows(), 4);
        play.tap("/Light Switch");
        EXPECT_TRUE(play.find("/Ceiling Light").activeSelf());
        EXPECT_EQ(arrows(), 0);
    }
    EXPECT_EQ(play.plays("Light Button"), 4);
}

TEST(PictureFrame, EachTapShowsTheOtherPicture) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    // The third tap must bring the second picture back, which a frame that changed once and stuck
    // would not do.
    for (bool second : {true, false, true}) {
        play.tap("/Frame");
        EXPECT_EQ(play.find("/Frame/Picture 1").activeSelf(), !second);
        EXPECT_EQ(play.find("/Frame/Picture 2").activeSelf(), second);
    }
}

TEST(Cassette, DroppedOnTheRadioItSlidesInAndLeavesItsRestingCopy) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    play.tap("/Cassette");
    // The order matters: the tape is tapped first, the slot pressed next, and the target tapped
    // last.
    play.run("press \"Slot 0\"");
    play.tap("/Solution Cassette");
    play.run("wait 1.5");
    EXPECT_TRUE(play.find("/Sliding Tape").activeSelf());
    // The tape is still sliding 1.5 s after the drop; by 3.5 s the resting tape and the playing
    // radio have taken its place.
    play.run("wait 2");
    EXPECT_FALSE(play.find("/Sliding Tape").activeSelf());
    EXPECT_TRUE(play.find("/Resting Tape").activeSelf());
    EXPECT_TRUE(play.find("/Playing Radio").activeSelf());
    EXPECT_FALSE(play.find("/Solution Cassette").activeSelf());
    EXPECT_EQ(game::UIDialogue::spriteNumber, 45);
    EXPECT_FALSE(play.logged("CassetteChange", eng::LogLevel::Error));
}

}  // namespace
