// The Hospital's pattern puzzles on screen (fixtures/scenes/Puzzles.json):
// the press histories, the pipes and their drain, the pipe panel, the arrow
// lock, the cube and its turns, and the chapter's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "HospitalPlay.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "game/chapters/hospital/PressHistory.h"
#include "game/locks/SquareLockButton.h"
#include "game/save/ScriptData.h"
#include "game/save/SerializationManager.h"

namespace {

using game::PipeCheck;
using hospitaltest::Play;
namespace hospital = game::hospital;

bool colliderOn(eng::SceneObject& o) { return o.get<eng::Collider>()->enabled; }

// Each inner list holds the values accepted at one place of the answer, so this one reads 2, 3, 1,
// 4 with no alternatives.
constexpr hospital::Accepts kArrows[] = {{2}, {3}, {1}, {4}};

// Presses each value in turn; the press numbers (from 1) that said "solved".
std::vector<int> press(hospital::History& slots, int& count, const std::vector<int>& presses) {
    // Because slots and count come in by reference, the caller can go on to check where the
    // counter ended.
    std::vector<int> solvedAt;
    for (std::size_t i = 0; i < presses.size(); ++i)
        if (hospital::pressAndTest(slots, count, presses[i], kArrows)) solvedAt.push_back(static_cast<int>(i) + 1);
    return solvedAt;
}
// The round brackets matter: they ask for n elements of value 1, while braces would make a list of
// the two numbers n and 1. A run of ones works as filler because it cannot spell 2, 3, 1, 4 by
// itself.
std::vector<int> ones(int n) { return std::vector<int>(static_cast<std::size_t>(n), 1); }
// The left side is taken by value, so it can be extended and returned without changing the
// caller's vector.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected numbers count presses from the start of a case, filler included: 94 ones and four
// right presses solve at 98, 95 ones at 99, 200 ones at 204. In the second case the last four
// presses after the extra tap are 3, 1, 4, 4, so only press 4 counts as solved.
TEST(PressHistory, TheLastPressesMustSpellTheAnswerInOrderAcrossTheFallBack) {
    struct Case {
        const char* what;
        std::vector<int> presses;
        std::vector<int> solvedAt;
    } cases[] = {
        {"a fresh history", {2, 3, 1, 4}, {4}},
        {"the same presses once more do not end it again at once", {2, 3, 1, 4, 4}, {4}},
        {"after other presses", {4, 4, 2, 3, 1, 4}, {6}},
        {"out of order", {3, 2, 1, 4}, {}},
        {"ending on the slot the counter falls back from", ones(94) + std::vector<int>{2, 3, 1, 4}, {98}},
        {"straddling the fall-back", ones(95) + std::vector<int>{2, 3, 1, 4}, {99}},
        {"after the fall-back, not from stale slots", ones(97) + std::vector<int>{4, 2, 3, 1}, {}},
        {"long after the fall-back", ones(200) + std::vector<int>{2, 3, 1, 4}, {204}},
    };
    for (const Case& c : cases) {
        // History and counter are made anew for each case, so no case can be solved by presses
        // left from the one before.
        hospital::History slots{};
        int count = 0;
        EXPECT_EQ(press(slots, count, c.presses), c.solvedAt) << c.what;
        // With the next check this keeps the counter from 1 up to just below kFallBackFrom after
        // the presses, even in the cases long enough to make it fall back.
        EXPECT_GE(count, 1) << c.what;
        EXPECT_LT(count, hospital::kFallBackFrom) << c.what;
    }
}

TEST(PressHistory, AcceptsEitherAlternativeAndStartsFreshFromACounterOutOfRange) {
    constexpr hospital::Accepts kCube[] = {{14}, {25, 19}, {24}, {9}, {4}, {18}};
    for (int second : {19, 25}) {
        hospital::History slots{};
        int count = 0;
        bool solved = false;
        // Each press overwrites solved, so what is tested is the answer to the sixth and last one.
        for (int v : {14, second, 24, 9, 4, 18}) solved = hospital::pressAndTest(slots, count, v, kCube);
        EXPECT_TRUE(solved) << second;
    }
    hospital::History slots{};
    // A counter too high or below zero is not used as it stands. The press restarts the history
    // and is itself counted as the first, which is why the count becomes 1 and not 0.
    int count = 5000;
    EXPECT_FALSE(hospital::pressAndTest(slots, count, 2, kArrows));
    EXPECT_EQ(count, 1);
    count = -3;
    hospital::pressAndTest(slots, count, 2, kArrows);
    EXPECT_EQ(count, 1);
}

// A fresh fixture, and with it a fresh play of the scene, is built for each test. The test bodies
// check play.started themselves before they rely on it.
struct Pipes : testing::Test {
    // Every piece at its place but piece 2, which needs three more turns (the
    // scene's grid has only pieces 2 and 20; the others are set as solved).
    void arrangeAllButPieceTwo() {
        // The index is the piece number, so entry 0 is only a filler: piece 1 belongs at 1, piece
        // 2 at 4 and piece 20 at 1. Leaving the filler out would shift each piece's orientation by
        // one.
        const std::array<int, 36> solved{0, 1, 4, 1, 3, 4, 3, 1, 4, 1, 1, 2, 1, 4, 2, 1, 1, 3, 2,
                                         1, 1, 2, 4, 2, 2, 2, 1, 4, 2, 2, 1, 1, 1, 1, 3, 1};
        std::copy(solved.begin(), solved.end(), PipeCheck::pipeArray.begin());
        // From 1, piece 2 goes through 2 and 3 to its right place 4, which makes the three turns.
        PipeCheck::pipeArray[2] = 1;
    }
    Play play{"Puzzles"};
};

TEST_F(Pipes, TheRightArrangementDrainsTheRoomAndFreesWhatLayUnderWater) {
    ASSERT_TRUE(play.started);
    // The grid's own start has to run before the arrangement is written, so that it cannot put its
    // starting orientations over it.
    play.run("wait 0.5");
    EXPECT_EQ(PipeCheck::pipeArray[20], 1) << "the grid starts at orientation 1";
    arrangeAllButPieceTwo();
    EXPECT_FALSE(PipeCheck::arranged());
    // Two taps bring piece 2 to orientation 3, one short of 4, so the flag must still be down. The
    // single tap after that completes the arrangement.
    play.tap("Pipe 2", 2);
    EXPECT_EQ(PipeCheck::done, 0);
    play.tap("Pipe 2");
    EXPECT_EQ(PipeCheck::done, 1);
    EXPECT_TRUE(play.find("/Cover").activeSelf()) << "the grid is covered at once";
    EXPECT_FALSE(play.find("/Warning").activeSelf());
    EXPECT_EQ(play.plays("Water Drain"), 1);
    // The two waits bracket the end of the drain: at 11.8 s the bed is still shut and the water
    // there, and by 12.2 s both have changed.
    play.run("wait 11.8");
    EXPECT_FALSE(colliderOn(play.find("/Bed")));
    EXPECT_TRUE(play.find("/Water").activeSelf());
    play.run("wait 0.4");
    for (const char* freed : {"/Bed", "/Key Box", "/Frame", "/Pipe Front", "/Machine"})
        EXPECT_TRUE(colliderOn(play.find(freed))) << freed;
    EXPECT_FALSE(play.find("/Water").activeSelf());
    EXPECT_NEAR(play.find("/Paper").transform().localPosition().y, -3.15f, 1e-3f);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 43);
    EXPECT_EQ(play.plays("Water Drain"), 1) << "no second drain for the same flag";
}

TEST_F(Pipes, APieceTurnsAQuarterEachTapAndComesRoundAfterFour) {
    ASSERT_TRUE(play.started);
    eng::SceneObject& piece = play.find("/Pipe 20");
    const float expected[] = {90, 180, 270, 360};
    for (int tap = 0; tap < 4; ++tap) {
        play.tap("Pipe 20");
        // Each turn is given time to finish before its angle is compared and the next tap is made.
        play.run("wait 1.1");
        // Taps 0, 1 and 2 give orientations 2, 3 and 4, and tap 3 wraps round to 1. The angle runs
        // on to 360 rather than back to 0; turnedTo ignores the quaternion's sign, so a full turn
        // matches the unturned pose.
        EXPECT_EQ(PipeCheck::pipeArray[20], tap == 3 ? 1 : tap + 2);
        EXPECT_TRUE(hospitaltest::turnedTo(piece, {expected[tap], 0, 0})) << tap;
    }
    EXPECT_EQ(play.plays("Normal Button"), 4);
    play.tap("Stray Pipe");
    EXPECT_TRUE(play.logged("Pipe on '/Stray Pipe' has pipeNumber 60, not 1 to 49; the piece turns but the grid does not see it",
                           eng::LogLevel::Error));
}

TEST(DrainedSave, ComesBackDrainedWithoutTheDialogue) {
    const auto data = testsupport::freshDataFolder("hospital-drained");
    {
        // The inner block ends this play before the next one starts on the same data folder, so
        // the flag can reach the second play only through the save.
        Play first("Puzzles", data);
        ASSERT_TRUE(first.started);
        game::ScriptData saved;
        saved.waterDone = 1;
        ASSERT_TRUE(game::SerializationManager::Save("HospitalScript", saved));
    }
    Play play("Puzzles", data);
    ASSERT_TRUE(play.started);
    play.run("wait 0.5");
    EXPECT_EQ(PipeCheck::done, 1);
    EXPECT_TRUE(play.find("/Cover").activeSelf());
    play.run("wait 12");
    EXPECT_FALSE(play.find("/Water").activeSelf());
    EXPECT_TRUE(colliderOn(play.find("/Bed")));
    // The sprite number is class-wide, so this check relies on the values being put back when a
    // play is built. Otherwise a 43 left by the tapped drain could show up here.
    EXPECT_NE(game::UIDialogue::spriteNumber, 43);
    EXPECT_EQ(play.plays("Water Drain"), 1);
}

TEST_F(Pipes, AFlagTheLaterLoadRaisesReplaysTheDrain) {
    ASSERT_TRUE(play.started);
    play.run("wait 1");
    // No piece is tapped in this test: the raised flag alone has to start the drain, even though
    // the grid has already started with it down.
    PipeCheck::done = 1;  // as the scene-state load 0.3 s in, after the grid's own start
    play.run("wait 12.2");
    EXPECT_FALSE(play.find("/Water").activeSelf());
    EXPECT_TRUE(play.find("/Cover").activeSelf());
    EXPECT_NE(game::UIDialogue::spriteNumber, 43);
}

TEST(DrainedSave, AFlagOutsideItsRangeIsNotApplied) {
    const auto data = testsupport::freshDataFolder("hospital-range");
    {
        Play first("Puzzles", data);
        game::ScriptData saved;
        saved.waterDone = 7;
        ASSERT_TRUE(game::SerializationManager::Save("HospitalScript", saved));
    }
    Play play("Puzzles", data);
    play.run("wait 0.5");
    EXPECT_EQ(PipeCheck::done, 0);
    EXPECT_TRUE(play.find("/Water").activeSelf());
    EXPECT_TRUE(play.logged("ScriptDataToSave: the saved waterDone 7 is outside 0..1; PipeCheck.done keeps its value",
                           eng::LogLevel::Warning));
}

TEST(PipePanel, AShutPanelOpensOnTheFirstTapAndShutsOnTheNext) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    play.tap("Panel");
    EXPECT_EQ(play.plays("Metal Open"), 1);
    EXPECT_EQ(play.plays("Metal Close"), 0);
    EXPECT_TRUE(play.find("/Grid").activeSelf());
    EXPECT_FALSE(play.find("/Grid Focus").activeSelf());
    // The grid shows at the tap but its focus only once the panel has opened. On shutting, both
    // are checked after the same wait.
    play.run("wait 2.1");
    EXPECT_TRUE(play.find("/Grid Focus").activeSelf());
    play.tap("Panel");
    EXPECT_EQ(play.plays("Metal Close"), 1);
    play.run("wait 2.1");
    EXPECT_FALSE(play.find("/Grid").activeSelf());
    EXPECT_FALSE(play.find("/Grid Focus").activeSelf());
}

TEST(ArrowLock, TwoThreeOneFourOpensTheDoorOnceAndPutsTheArrowsAway) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    for (const char* a : {"Arrow 2", "Arrow 3", "Arrow 1"}) play.tap(a);
    // This sound marks the solved lock here, so it must stay silent through the first three right
    // arrows. The arrows' own taps are counted separately below, five in all with the one after
    // the solution.
    EXPECT_EQ(play.plays("Normal Button"), 0);
    play.tap("Arrow 4");
    EXPECT_EQ(play.plays("Normal Button"), 1);
    play.tap("Arrow 4");
    EXPECT_EQ(play.plays("Normal Button"), 1) << "the history now ends 3, 1, 4, 4";
    EXPECT_EQ(play.plays("Digital Button 2"), 5);
    play.run("wait 8");
    EXPECT_FALSE(play.find("/Arrow Set").activeSelf());
    EXPECT_TRUE(play.find("/Door Way").activeSelf());
    EXPECT_EQ(play.plays("Door Open"), 1);
    EXPECT_TRUE(game::PlayerController::playerClickOn);
}

TEST(Cube, EitherSecondPieceSolvesAndTheTakenPartStaysTaken) {
    for (const char* second : {"Cubelet 19", "Cubelet 25"}) {
        Play play("Puzzles");
        ASSERT_TRUE(play.started);
        eng::SceneObject& part = play.find("/Last Part");
        play.tap("Cubelet 14");
        play.tap(second);
        for (const char* p : {"Cubelet 24", "Cubelet 9", "Cubelet 4"}) play.tap(p);
        // Five right pieces are in and the part is still shut, which shows that the sixth tap is
        // the one that opens it.
        EXPECT_FALSE(colliderOn(part));
        play.tap("Cubelet 18");
        EXPECT_EQ(play.plays("Hammer"), 1) << second;
        EXPECT_TRUE(colliderOn(part)) << second;
        EXPECT_FALSE(play.find("/Turners").activeSelf());
        EXPECT_FALSE(play.find("/Core").activeSelf());
    }
    // Once the part is taken (the car is out), the sequence does nothing more.
    Play play("Puzzles");
    eng::SceneObject& part = play.find("/Last Part");
    // Forcing the collider on lets the part be taken before the cube is solved. The right sequence
    // tapped afterwards must not switch it on again.
    part.get<eng::Collider>()->enabled = true;
    play.tap("Last Part");
    EXPECT_TRUE(play.find("/Car").activeSelf());
    for (const char* p : {"Cubelet 14", "Cubelet 25", "Cubelet 24", "Cubelet 9", "Cubelet 4", "Cubelet 18"}) play.tap(p);
    EXPECT_EQ(play.plays("Hammer"), 1);
    EXPECT_FALSE(colliderOn(part));
}

TEST(Cube, EachButtonTurnsTheWholeCubeAboutItsOwnAxis) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    eng::SceneObject& cube = play.find("/Cube Body");
    // The lambda fixes the cube as the object. Its call must name the namespace, since the plain
    // name would mean the lambda itself.
    const auto turnedTo = [&](eng::Vec3 angles) { return hospitaltest::turnedTo(cube, angles); };
    play.tap("Turn Up");
    play.run("wait 1.1");
    EXPECT_TRUE(turnedTo({90, 0, 0}));
    play.tap("Turn Left");
    play.run("wait 1.1");
    EXPECT_TRUE(turnedTo({0, 0, 90})) << "a z turn replaces the x turn";
    play.tap("Turn Up");
    play.run("wait 1.1");
    // Each axis keeps its own running angle: the second Turn Up goes on from the earlier 90 to 180
    // about x, and the z turn is dropped from the pose.
    EXPECT_TRUE(turnedTo({180, 0, 0}));
    EXPECT_EQ(play.plays("Normal Button"), 3);
}

// Handed to Play in place of the usual reset, so the stale values are set before the scene starts.
// It resets first, which leaves only the values below dirty.
void dirtyValues() {
    testsupport::resetAllClassValues();
    game::ArrowLock::arrowClickCount = 7;
    game::Cubelets::cubeClickCount = 3;
    game::PipeCheck::done = 1;
    game::SquareLockButton::pos1value = game::SquareLockButton::pos4value = 5;
}

TEST(HospitalReset, ClearsTheCountersTheFlagAndTheSquareLockBeforeAnyStart) {
    Play play("Puzzles", testsupport::freshDataFolder("hospital-reset"), dirtyValues);
    ASSERT_TRUE(play.started);
    play.run("wait 0.5");
    EXPECT_EQ(game::ArrowLock::arrowClickCount, 0);
    EXPECT_EQ(game::Cubelets::cubeClickCount, 0);
    EXPECT_EQ(PipeCheck::done, 0);
    EXPECT_EQ(game::SquareLockButton::pos1value, 0);
    EXPECT_EQ(game::SquareLockButton::pos4value, 0);
    EXPECT_TRUE(play.find("/Water").activeSelf()) << "a stale flag drains nothing";
}

// The Tray scene has neither a PipeCheck nor a MapLast, so each lone piece has to report the
// missing one by log and not fail on it.
TEST(MissingInstances, APieceWithNoGridOrMapPartNamesItself) {
    Play play("Tray");
    ASSERT_TRUE(play.started);
    play.tap("Lone Pipe");
    EXPECT_TRUE(play.logged("Pipe on '/Lone Pipe': no PipeCheck is set up in this scene; the grid is not checked",
                           eng::LogLevel::Error));
    // The cube's first five right taps are in; the lone piece (18) ends the sequence.
    std::copy_n(std::array{14, 25, 24, 9, 4}.begin(), 5, game::Cubelets::cubeletsCheck.begin() + 1);
    // The five values fill slots 1 to 5, and the counter must agree with them. At 5 the next tap
    // is taken as the sixth, while at 0 it would start a new sequence and never reach the missing
    // map part.
    game::Cubelets::cubeClickCount = 5;
    play.tap("Lone Cubelet");
    EXPECT_TRUE(play.logged("Cubelets on '/Lone Cubelet': no MapLast is set up in this scene; the map part stays shut",
                            eng::LogLevel::Error));
}

}  // namespace
