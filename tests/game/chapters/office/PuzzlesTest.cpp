// The Office's pattern puzzles tapped on screen (fixtures/scenes/Puzzles.json):
// the clock wall, the picture rings and their arrows, the stall doors, and the
// chapter-start reset.
#include <gtest/gtest.h>

#include <string>

#include "OfficePlay.h"
#include "engine/Collider.h"
#include "game/chapters/office/ClockClick.h"
#include "game/chapters/office/WashroomDoor.h"
#include "game/locks/SquareLockButton.h"

namespace {

using game::ClockClick;
using game::ClockTime;
using game::PictureRotateCheck;
using game::PictureRotationArrow;
using game::WashroomCheck;
using officetest::degreesFrom;
using officetest::degreesFromEuler;
using officetest::Play;

// Solves the office's clock, picture ring and stall door puzzles by tapping, and checks both the
// visible objects and the static arrays behind them. Taps write into ClockTime::time,
// PictureRotateCheck::roundPosition and WashroomCheck::WashDoor, and a puzzle opens on the tap
// that completes its pattern. The last two tests cover the values restored at chapter start and
// the handling of scene indices outside those arrays. Tests in a fixture get a newly loaded scene,
// since the Play is a member of it.
bool colliderOn(eng::SceneObject& o) { return o.get<eng::Collider>()->enabled; }

// Googletest builds a new fixture object for each test, so the scene is loaded afresh and the
// clocks are back at their start times. A failed assertion in SetUp keeps the test body from
// running on a scene that never started.
struct Clocks : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    ClockClick& clock(int n) { return *play.find("/Clock " + std::to_string(n)).get<ClockClick>(); }
    eng::SceneObject& hand(int n, const char* which) { return play.find("/Clock " + std::to_string(n) + "/" + which); }
    Play play{"Puzzles"};
};

TEST_F(Clocks, AQuarterATapTheHourOnTheFourthAndTheFifthStartsTheNextHour) {
    // Clock 3 starts at 1:00 with m = 0, feeding slots 5 and 6.
    const eng::Quat minuteRest = hand(3, "Minute").transform().localRotation();
    const eng::Quat hourRest = hand(3, "Hour").transform().localRotation();
    // The expected turn is multiplied on the right of the resting rotation, so it is about the
    // hand's own x axis rather than its parent's.
    const auto aboutX = [](float d) { return eng::Quat::axisAngle({1, 0, 0}, d); };
    struct Step {
        int taps, h, m;
    };
    // The quarter count m runs from 1 to 4 once tapped. The fourth tap raises the hour and leaves
    // m at 4, where the minute hand has turned -360 degrees and is back at rest; the fifth sets m
    // to 1 without touching the hour. The hour hand moves -30 degrees for each hour past 1.
    for (const Step& s : {Step{1, 1, 1}, Step{2, 1, 3}, Step{1, 2, 4}, Step{1, 2, 1}}) {
        play.tap("/Clock 3", s.taps);
        EXPECT_EQ(clock(3).h, s.h);
        EXPECT_EQ(clock(3).m, s.m);
        EXPECT_EQ(ClockTime::time[5], s.h);
        EXPECT_EQ(ClockTime::time[6], s.m);
        EXPECT_NEAR(degreesFrom(hand(3, "Minute"), minuteRest * aboutX(-90.0f * static_cast<float>(s.m))), 0, 0.05) << s.m;
        EXPECT_NEAR(degreesFrom(hand(3, "Hour"), hourRest * aboutX(-30.0f * static_cast<float>(s.h - 1))), 0, 0.05) << s.h;
    }
    EXPECT_EQ(play.plays("Knob"), 5);
}

TEST_F(Clocks, TheLampsTurnAtMidnightAndNoonAndTheCountWrapsAfterTwentyFour) {
    // Clock 2 starts at 20:00 (PM lamp on).
    play.tap("/Clock 2", 16);
    // Four taps make an hour, so 16 taps take 20:00 to 24:00.
    EXPECT_EQ(clock(2).h, 24);
    EXPECT_TRUE(play.active("/Clock 2/AM"));
    EXPECT_FALSE(play.active("/Clock 2/PM"));
    play.tap("/Clock 2", 4);
    EXPECT_EQ(clock(2).h, 1) << "24 starts again from 0";
    play.tap("/Clock 2", 44);
    // 44 taps are eleven hours, from 1:00 to 12:00.
    EXPECT_EQ(clock(2).h, 12);
    EXPECT_TRUE(play.active("/Clock 2/PM"));
    EXPECT_FALSE(play.active("/Clock 2/AM"));
}

TEST_F(Clocks, HandsShowTheCountsEvenAfterAReloadTurnedThem) {
    // A restored save would set the hands' rotations while the counts start
    // from scene values; the next tap puts them where the counts say.
    const eng::Quat minuteRest = hand(1, "Minute").transform().localRotation();
    hand(1, "Minute").transform().setLocalEulerAngles({0, 0, 77});
    hand(1, "Hour").transform().setLocalEulerAngles({12, 0, 0});
    play.tap("/Clock 1", 4);
    EXPECT_NEAR(degreesFrom(hand(1, "Minute"), minuteRest), 0, 0.05) << "a full hour brings the minute hand round";
    // Going from 6:00 to 7:00 is one hour step, so the hour hand must lie -30 degrees from its
    // resting orientation, with nothing left of the 12 degrees set above.
    EXPECT_NEAR(degreesFrom(hand(1, "Hour"), eng::Quat::euler({0, 90, -180}) * eng::Quat::axisAngle({1, 0, 0}, -30)),
                0, 0.05);
}

TEST_F(Clocks, TheFiveTimesOpenTheHallwayDoorAndSwitchTheClocksOff) {
    // 6:00 -> 7:00, 20:00 -> 20:30, 1:00 -> 1:30, 14:00 -> 15:00, 13:00 -> 13:15.
    play.tap("/Clock 1", 4);
    play.tap("/Clock 2", 2);
    play.tap("/Clock 3", 2);
    play.tap("/Clock 4", 4);
    // Four correct clocks are not enough; the door waits for the tap that completes the fifth.
    EXPECT_FALSE(play.active("/Hallway2 Walk"));
    play.tap("/Clock 5", 1);
    EXPECT_TRUE(play.active("/Hallway2 Walk"));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(colliderOn(play.find("/Clock " + std::to_string(n)))) << n;
    EXPECT_EQ(game::UIDialogue::spriteNumber, 32);
    EXPECT_FALSE(play.active("/Clock Prompt")) << "trigger 5 retired";
    EXPECT_EQ(play.plays("Door Open"), 1);
    play.run("wait 2.1");
    EXPECT_NEAR(degreesFromEuler(play.find("/Hallway2 Door"), {0, 0, 30}), 0, 0.05);
}

TEST_F(Clocks, AClockLeftAtItsStartTimeKeepsTheDoorShut) {
    // The slots hold only what taps wrote: a clock never tapped counts as
    // 0:00 whatever its face shows, so every clock must be tapped.
    ClockTime::time = {0, 7, 4, 20, 2, 1, 2, 15, 4, 0, 0};
    // The preset array already holds the solution for clocks 1 to 4, with a full hour stored as
    // quarter count 4. Clock 1 merely writes 7 and 4 again, and slots 9 and 10 are still 0, so the
    // door stays shut until clock 5's tap fills them with 13 and 1.
    play.tap("/Clock 1", 4);  // 6:00 to 7:00
    EXPECT_FALSE(play.active("/Hallway2 Walk"));
    play.tap("/Clock 5", 1);
    EXPECT_TRUE(play.active("/Hallway2 Walk"));
}

struct Rings : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    eng::SceneObject& ring(int n) { return play.find("/Ring " + std::to_string(n)); }
    // Selects ring n with the down arrow from ring 1 and gives it `taps` taps.
    void turn(int n, int taps) {
        // The loop starts from the ring selected now and can only move down, so a test must visit
        // rings in rising order. A smaller n would press no arrow and then tap a ring whose
        // collider is off.
        for (int k = PictureRotationArrow::pictureValue; k < n; ++k) play.tap("/Arrow Down");
        play.tap("/Ring " + std::to_string(n), taps);
    }
    Play play{"Puzzles"};
};

TEST_F(Rings, ArrowsMoveTheOneLiveColliderAndStopAtTheEnds) {
    play.tap("/Arrow Up");
    EXPECT_EQ(PictureRotationArrow::pictureValue, 1);
    EXPECT_TRUE(colliderOn(ring(1)));
    play.tap("/Arrow Down");
    EXPECT_EQ(PictureRotationArrow::pictureValue, 2);
    EXPECT_FALSE(colliderOn(ring(1)));
    EXPECT_TRUE(colliderOn(ring(2)));
    // From ring 2, eight presses reach ring 10 and the ninth changes nothing.
    play.tap("/Arrow Down", 9);
    EXPECT_EQ(PictureRotationArrow::pictureValue, 10);
    EXPECT_TRUE(colliderOn(ring(10)));
    for (int n = 1; n < 10; ++n) EXPECT_FALSE(colliderOn(ring(n))) << n;
    // One press up, one down and nine more down: presses at either end sound too.
    EXPECT_EQ(play.plays("Normal Button"), 11);
}

TEST_F(Rings, ATapTurnsTheRingThirtyDegreesToTheAngleItsCountHolds) {
    play.tap("/Ring 1");
    play.run("wait 1.1");
    EXPECT_EQ(PictureRotateCheck::roundPosition[1], 2);
    // Each count stands for 30 degrees, so count 2 is 60.
    EXPECT_NEAR(degreesFromEuler(ring(1), {60, 0, 0}), 0, 0.05);
    EXPECT_EQ(play.plays("Hammer"), 1);
}

TEST_F(Rings, AnUprightRingTappedOnceDropsToOneAndNeedsTwelveMore) {
    turn(10, 1);
    EXPECT_EQ(PictureRotateCheck::roundPosition[10], 1);
    // With the first tap leaving count 1, eleven more reach 12: twelve taps in all, a full turn of
    // 360 degrees.
    play.tap("/Ring 10", 11);
    EXPECT_EQ(PictureRotateCheck::roundPosition[10], 12);
}

TEST_F(Rings, AllTenUprightOpenTheMeetingRoom) {
    // Ring n starts at count n (ring 10 upright at 12).
    for (int n = 1; n <= 9; ++n) turn(n, 12 - n);
    // Ring 10 already stands upright here, but its slot has not been written by a tap. The twelve
    // taps below bring it round to the same angle and record 12.
    EXPECT_FALSE(play.active("/Meeting Walk"));
    turn(10, 12);
    EXPECT_TRUE(play.active("/Meeting Walk"));
    EXPECT_FALSE(play.active("/Arrow Up"));
    EXPECT_FALSE(play.active("/Arrow Down"));
    EXPECT_FALSE(colliderOn(ring(10)));
    EXPECT_FALSE(play.active("/Ring Prompt")) << "trigger 3 retired";
    EXPECT_EQ(game::UIDialogue::spriteNumber, 43);
    play.run("wait 2.1");
    EXPECT_NEAR(degreesFromEuler(play.find("/Meeting Door"), {0, 0, 30}), 0, 0.05);
}

struct Stalls : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    Play play{"Puzzles"};
};

TEST_F(Stalls, EachTapSwingsStraightToMinusThirtyToThirtyAndBack) {
    for (float angle : {-30.0f, 30.0f, 0.0f}) {
        play.tap("/Stall 1");
        play.run("wait 1.1");
        EXPECT_NEAR(degreesFromEuler(play.find("/Stall 1"), {0, 0, angle}), 0, 0.05) << angle;
    }
    // Three taps complete the cycle, so the slot is back at 3, the value the chapter start gives
    // every door.
    EXPECT_EQ(WashroomCheck::WashDoor[0], 3);
}

TEST_F(Stalls, ThePatternLightsTheThreeSegmentDisplays) {
    const int taps[] = {2, 1, 0, 2, 0, 2, 1, 1};
    // The loop stops after seven stalls although the table has eight entries; the eighth stall's
    // single tap is made separately, to show that the displays stay dark until the last door is
    // right.
    for (int k = 0; k < 7; ++k) play.tap("/Stall " + std::to_string(k + 1), taps[k]);
    EXPECT_FALSE(play.active("/Segments 1"));
    play.tap("/Stall 8");
    for (const char* display : {"/Segments 1", "/Segments 2", "/Segment 3"}) EXPECT_TRUE(play.active(display));
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(colliderOn(play.find("/Stall " + std::to_string(k))));
    EXPECT_EQ(game::UIDialogue::spriteNumber, 23);
    EXPECT_EQ(play.plays("Light Button"), 1);
}

TEST(OfficeReset, TheChapterStartPutsEveryOfficeValueBack) {
    Play play("Puzzles", [] {
        // A function passed here replaces the default reset instead of adding to it, so it has to
        // call resetAllClassValues itself before dirtying the values.
        testsupport::resetAllClassValues();
        ClockTime::time.fill(9);
        PictureRotateCheck::roundPosition.fill(12);
        PictureRotationArrow::pictureValue = 7;
        WashroomCheck::WashDoor.fill(1);
        game::SquareLockButton::pos1value = game::SquareLockButton::pos4value = 5;
    });
    ASSERT_TRUE(play.started);
    play.run("frames 2");
    // Slots are numbered from 1 to 10, so entry 0 of both arrays is left out of the check.
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(ClockTime::time[k], 0) << k;
        EXPECT_EQ(PictureRotateCheck::roundPosition[k], 0) << k;
    }
    EXPECT_EQ(PictureRotationArrow::pictureValue, 1);
    for (int s : WashroomCheck::WashDoor) EXPECT_EQ(s, 3);
    EXPECT_EQ(game::SquareLockButton::pos1value, 0);
    EXPECT_EQ(game::SquareLockButton::pos4value, 0);
}

TEST(OfficeIndices, WrongSceneIndicesAreNamedAtLoadAndNeverReadOutOfRange) {
    Play play("BadIndices");
    ASSERT_TRUE(play.started);
    // These messages are looked for before any tap, so they must come from loading the scene.
    for (const char* message : {
             "/Clock: ClockClick.hourArrayPos: 11 is no slot of ClockTime.time (1 to 10)",
             "/Clock: ClockClick.minuteArrayPos: 0 is no slot of ClockTime.time (1 to 10)",
             "/Clock: ClockClick.h: 25 is no hour count (0 to 24)",
             "/Wall: ClockTime.clock: 4 entries; the wall has five clocks, entries 0 to 4",
             "/Ring: PictureRotate.roundGameobjectNumber: 0 is no ring slot (1 to 10)",
             "/Ring: PictureRotate.angle: 45 does not show step count 1",
             "/Picture: PictureRotateCheck.roundObjects: 9 entries",
             "/Arrow: PictureRotationArrow.rotationObjects: 5 entries",
             "/Stall: WashroomDoor.arrayNumber: 8 is no door slot (0 to 7)",
             "/Washroom: WashroomCheck.doors: 7 entries",
         })
        EXPECT_TRUE(play.loggedPart(message, eng::LogLevel::Error)) << message;
    EXPECT_TRUE(play.loggedPart("More than one instance of clockTimeInstance found!", eng::LogLevel::Warning));

    // Taps on them write nothing out of range and say why.
    const auto before = ClockTime::time;
    play.tap("/Clock");
    // The whole array is compared, so a write to any slot would show, including one made through
    // the clock's other index.
    EXPECT_EQ(ClockTime::time, before);
    EXPECT_TRUE(play.loggedPart("ClockClick on '/Clock' has hourArrayPos 11, not 1 to 10", eng::LogLevel::Error));
    play.tap("/Ring");
    EXPECT_TRUE(play.loggedPart("PictureRotate on '/Ring' has roundGameobjectNumber 0, not 1 to 10", eng::LogLevel::Error));
    play.tap("/Stall");
    EXPECT_TRUE(play.loggedPart("WashroomDoor on '/Stall' has arrayNumber 8, not 0 to 7", eng::LogLevel::Error));
    play.tap("/Arrow", 5);
    // This arrow lists five objects, entries 0 to 4. From the starting value 1, three taps reach 4
    // and the remaining two must leave it there.
    EXPECT_EQ(PictureRotationArrow::pictureValue, 4) << "the arrow moves only within its slots";
    // A state outside the cycle only sounds.
    const int knobs = play.plays("Knob");
    play.tap("/Stuck Stall");
    // The count is compared with one taken just before the tap, so knob sounds from the earlier
    // taps do not matter.
    EXPECT_EQ(play.plays("Knob"), knobs + 1);
    EXPECT_EQ(play.find("/Stuck Stall").get<game::WashroomDoor>()->pos, 5);
}

}  // namespace
