// The House's pattern puzzles and code wheels tapped on screen
// (fixtures/scenes/Puzzles.json): the guitar's tune and its pluck history, the
// chairs, the knobs and the TV wheels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HousePlay.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace {

using game::ChairPattern;
using game::GuitarCheck;
using game::KnobCheck;
using game::TVPin;
using housetest::Play;

// One angle between the two whole rotations covers all three axes, so a single near-zero check
// tells whether a door or knob has arrived.
float angleFrom(eng::SceneObject& o, eng::Vec3 euler) {
    return eng::angleBetween(o.transform().localRotation(), eng::Quat::euler(euler));
}

struct Guitar : testing::Test {
    // A fatal failure here keeps the test body from running, so the tests need not check started
    // themselves.
    void SetUp() override { ASSERT_TRUE(play.started); }
    // The note goes into the object's name as it is, so "e" and "E" pluck two different strings.
    void pluck(const std::vector<std::string>& notes) {
        for (const std::string& note : notes) play.tap("/String " + note);
    }
    // Asks for both the solved flag and the visible reward, so a flag set without the map piece
    // does not pass as open.
    bool open() { return GuitarCheck::done == 1 && play.find("/Map Piece").activeSelf(); }
    Play play{"Puzzles"};
};

TEST_F(Guitar, TheTuneAsTheFirstSixPlucksOpensTheWardrobeOnTheLastNote) {
    pluck({"A", "B", "D", "e", "E"});
    EXPECT_FALSE(open());
    pluck({"G"});
    EXPECT_TRUE(open());
    EXPECT_EQ(GuitarCheck::count, 6);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 32);
    EXPECT_FALSE(play.find("/Wardrobe Prompt").activeSelf());
    EXPECT_FALSE(play.find("/Wardrobe Prompt Talk").activeSelf()) << "trigger 6 retired";
    EXPECT_EQ(play.played({"A", "B", "D", "e", "E", "G", "Cupboard Open"}), "A B D e E G Cupboard Open");
    play.run("wait 2.1");
    EXPECT_NEAR(angleFrom(play.find("/Wardrobe Left"), {0, 0, 110}), 0, 0.05);
    EXPECT_NEAR(angleFrom(play.find("/Wardrobe Right"), {0, 0, -110}), 0, 0.05);
}

TEST_F(Guitar, TheOpeningThreeNotesSpeakEachTimeTheyEndTheHistory) {
    pluck({"G", "A", "B", "D"});
    EXPECT_EQ(game::UIDialogue::spriteNumber, 49);
    // A marker value: without it the 49 left by the first A B D would hide a second one that never
    // spoke.
    game::UIDialogue::spriteNumber = 3;
    pluck({"A", "B"});
    EXPECT_EQ(game::UIDialogue::spriteNumber, 3) << "not yet";
    pluck({"D"});
    EXPECT_EQ(game::UIDialogue::spriteNumber, 49);
    EXPECT_FALSE(open());
}

TEST_F(Guitar, WrongNotesAndTheWrongCaseOfEDoNotOpen) {
    for (const std::vector<std::string>& tune :
         {std::vector<std::string>{"A", "B", "D", "E", "e", "G"}, {"A", "B", "D", "e", "E", "E"}, {"B", "D", "e", "E", "G"}}) {
        // The tunes run on in one history, so the notes before a tune count too. The five-note one
        // follows an E, which makes its last six plucks E B D e E G, one wrong note away from the
        // tune.
        pluck(tune);
        EXPECT_FALSE(open()) << tune[3] << tune[4] << tune[5];
    }
}

TEST_F(Guitar, ATuneAcrossTheHistoryFallBackStillOpens) {
    // 95 plucks, then the tune: its first three notes fill slots 96..98, the
    // counter falls back to 6 with them, and the last three follow in 7..9.
    for (int n = 0; n < 95; ++n) pluck({"G"});
    pluck({"A", "B", "D"});
    // This 6 belongs to the 98th pluck (95 + 3), not to the sixth; three more notes then bring the
    // counter to 9.
    EXPECT_EQ(GuitarCheck::count, 6);
    pluck({"e", "E", "G"});
    EXPECT_TRUE(open());
    EXPECT_EQ(GuitarCheck::count, 9);
}

TEST_F(Guitar, AfterTheFallBackPlucksFromTheFirstPassNoLongerCount) {
    // The first pass leaves "A B D" in slots 4..6. After the fall-back the
    // history holds only the latest plucks, so "e E G" alone is not the tune.
    pluck({"G", "G", "G", "A", "B", "D"});
    // Six plucks and these 92 make 98, the point where the counter falls back to 6. The latest
    // three notes are then G G G; were the old A B D still read from slots 4 to 6, the next e E G
    // would complete the tune and open the wardrobe.
    for (int n = 0; n < 92; ++n) pluck({"G"});
    EXPECT_EQ(GuitarCheck::count, 6);
    pluck({"e", "E", "G"});
    EXPECT_FALSE(open());
}

TEST_F(Guitar, ASolvedGuitarStillSoundsButRewardsOnce) {
    pluck({"A", "B", "D", "e", "E", "G"});
    pluck({"A", "B", "D", "e", "E", "G"});
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    EXPECT_EQ(play.plays("G"), 2);
}

TEST(Chairs, PullingOutChairsTwoFourAndFiveOpensTheKitchenDoor) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    play.tap("/Chair 2");
    play.tap("/Chair 4");
    EXPECT_EQ(ChairPattern::done, 0);
    play.tap("/Chair 5");
    EXPECT_EQ(ChairPattern::done, 1);
    // Place 0 belongs to no chair and stays 0; the other places hold 1 for a chair pushed in and 2
    // for one pulled out.
    EXPECT_EQ(ChairPattern::chairPos, (std::array<int, 7>{0, 1, 2, 1, 2, 2, 1}));
    EXPECT_TRUE(play.find("/Kitchen Walkthrough").activeSelf());
    EXPECT_FALSE(play.find("/Kitchen Prompt").activeSelf());
    EXPECT_FALSE(play.find("/Kitchen Prompt Talk").activeSelf()) << "trigger 5 retired";
    EXPECT_EQ(game::UIDialogue::spriteNumber, 9);
    EXPECT_EQ(play.plays("Chair Slide"), 3);
    EXPECT_EQ(play.plays("Door Open"), 1);
    play.run("wait 2.1");
    EXPECT_NEAR(angleFrom(play.find("/Kitchen Door"), {0, 0, -30}), 0, 0.05);
    EXPECT_NEAR((play.find("/Chair 5").transform().localPosition() - eng::Vec3{-7, 4, -2}).length(), 0, 1e-3);
    // Pushed in and pulled out again: the door opens once.
    play.tap("/Chair 5");
    play.tap("/Chair 5");
    EXPECT_EQ(play.plays("Door Open"), 1);
}

TEST(Chairs, ATappedTwiceChairIsBackInAndAChairWithoutANumberSaysSo) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    play.tap("/Chair 3", 2);
    // The wait lets the slide end, since the position is compared to within 0.001.
    play.run("wait 1.1");
    EXPECT_EQ(ChairPattern::chairPos[3], 1);
    EXPECT_NEAR((play.find("/Chair 3").transform().localPosition() - eng::Vec3{-11, 4, 0}).length(), 0, 1e-3);
    play.tap("/Loose Chair");
    EXPECT_TRUE(play.logged("ChairPattern on '/Loose Chair' has chairNo 0, not 1 to 6; the chair moves but counts for no place",
                            eng::LogLevel::Error));
    // The whole table is compared, place 0 included, to show that the unnumbered chair wrote
    // nowhere.
    EXPECT_EQ(ChairPattern::chairPos, (std::array<int, 7>{0, 1, 1, 1, 1, 1, 1}));
}

TEST(Knobs, OneThreeNoneAndTwoTapsOpenTheCupboardOnce) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    play.tap("/Knob 1", 1);
    play.tap("/Knob 2", 3);
    EXPECT_EQ(KnobCheck::done, 0);
    play.tap("/Knob 4", 2);
    // Each knob starts at 1 and gains 1 a tap: 1 + 1 = 2, 1 + 3 = 4, knob 3 untouched at 1, and 1
    // + 2 = 3.
    EXPECT_EQ(KnobCheck::knobValue, (std::array<int, 5>{0, 2, 4, 1, 3}));
    EXPECT_EQ(KnobCheck::done, 1);
    EXPECT_TRUE(play.find("/Hammer").activeSelf());
    EXPECT_EQ(game::UIDialogue::spriteNumber, 47);
    play.run("wait 1.1");
    EXPECT_NEAR(angleFrom(play.find("/Knob 2"), {KnobCheck::kTilt, 0, 270}), 0, 0.05);
    EXPECT_NEAR(angleFrom(play.find("/Cupboard Left"), {0, 0, 120}), 0, 0.05);
    EXPECT_NEAR(angleFrom(play.find("/Cupboard Right"), {0, 0, -120}), 0, 0.05);
    play.tap("/Knob 1", 4);  // round to 2 again
    // Knob 1 went 3, 4, 1, 2, so the solution was left and met again without a second reward.
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    // One sound for each tap: 1 + 3 + 2 + 4 = 10.
    EXPECT_EQ(play.plays("Knob"), 10);
}

TEST(TVWheels, AFreshWheelShowsOneStepsOnThroughZeroAndTheCodeShowsThePicture) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    const auto label = [&](int wheel) {
        return play.find("/TV Digits/Wheel " + std::to_string(wheel)).get<eng::Renderer>()->label;
    };
    EXPECT_EQ(label(1), "1");
    // The stored pin is still 0 while the wheel shows 1; the first tap steps on from the shown
    // digit, so both become 2.
    EXPECT_EQ(TVPin::tvPin[1], 0);
    play.tap("/TV Digits/Wheel 1");
    EXPECT_EQ(label(1), "2");
    EXPECT_EQ(TVPin::tvPin[1], 2);
    play.tap("/TV Digits/Wheel 2", 8);
    EXPECT_EQ(label(2), "9");
    play.tap("/TV Digits/Wheel 2");
    EXPECT_EQ(label(2), "0");
    EXPECT_EQ(TVPin::tvPin[2], 0);
    play.tap("/TV Digits/Wheel 2", 8);  // 0 -> 8
    play.tap("/TV Digits/Wheel 3", 5);  // 1 -> 6
    // Wheels 1 to 3 now hold 2, 8 and 6, but the digits stay up until wheel 4 is tapped to 2 as
    // well.
    EXPECT_TRUE(play.find("/TV Digits").activeSelf());
    play.tap("/TV Digits/Wheel 4");     // 1 -> 2
    EXPECT_FALSE(play.find("/TV Digits").activeSelf());
    EXPECT_TRUE(play.find("/TV Picture").activeSelf());
    // One sound for each tap: 1 + 8 + 1 + 8 + 5 + 1 = 24.
    EXPECT_EQ(play.plays("Normal Button"), 24);
}

}  // namespace
