// The maze of fixtures/scenes/Maze.json steered through its arrows, the symbol
// dials and the chapter reset of Symbols.json, and what the scene check says
// of a pad and a ball set up wrong.
#include <gtest/gtest.h>

#include <string>

#include "LabPlay.h"
#include "engine/Renderer.h"
#include "engine/RigidBody.h"
#include "game/chapters/lab/BlockArrowClick.h"
#include "game/chapters/lab/CloneClickStart.h"
#include "game/chapters/lab/DragPuzzleCube.h"
#include "game/chapters/lab/SymbolLock.h"
#include "game/chapters/lab/TimePortal.h"
#include "game/locks/SquareLockButton.h"

namespace {

using labtest::Play;

// Plays the lab scenes headlessly and checks the ball maze, the symbol dials, the chapter-start
// values and the messages of the scene check. Each test builds its own Play, which puts the
// class-wide values back before loading, so static state such as SymbolLock::pos does not leak
// from one test into the next. Taps start motions and effects that need scene time, so the waits
// between a tap and its checks are part of what is tested. Sound counts run from the start of the
// Play, so later totals include earlier taps.
eng::Vec3 ball(Play& play) { return play.find("Ball").transform().position(); }

TEST(Maze, TheArrowsSteerTheBallUpAndRoundToTheEndWhichOpensTheCanteen) {
    Play play("Maze");
    ASSERT_TRUE(play.started);
    play.tap("Maze Up");
    play.wait(3);
    EXPECT_GT(ball(play).y, 0.3f);
    // Velocity is read three seconds after the single push, long enough for it to die away; the
    // next test reads it after two frames, while it is still strong.
    EXPECT_LT(play.get<eng::RigidBody>("Ball").velocity.length(), 0.05f) << "a push fades";
    play.tap("Maze Up");
    play.wait(2);
    EXPECT_NEAR(ball(play).y, 1.2f, 0.02f) << "held by the ceiling";
    EXPECT_EQ(play.plays("Air Whoosh"), 0);
    play.tap("Maze Left");
    play.wait(2);
    play.tap("Maze Left");
    play.wait(0.5f);
    // The finish comes in two stages. Half a second after the last tap the whoosh has sounded and
    // the ball is hidden through its renderer, its object still active, while the door is still
    // silent. The door sound is expected only after the further 1.1 seconds.
    EXPECT_EQ(play.plays("Air Whoosh"), 1);
    EXPECT_FALSE(play.get<eng::Renderer>("Ball").enabled);
    EXPECT_TRUE(play.find("Ball").activeSelf());
    EXPECT_FALSE(play.find("Canteen Door UI").activeSelf());
    EXPECT_EQ(play.plays("Door Open"), 0);
    play.wait(1.1f);
    EXPECT_EQ(play.plays("Door Open"), 1);
    EXPECT_TRUE(play.find("Canteen Door Collider").activeSelf());
    EXPECT_FALSE(play.find("Maze Talk").activeSelf()) << "dialogue trigger 4 retired";
    play.wait(2.1f);
    play.run("expect rotation \"Canteen Door\" 0 0 -30");
    // Two taps up and two left make four knob sounds.
    EXPECT_EQ(play.plays("Knob"), 4);
    EXPECT_EQ(Play::complaints(), "");
}

TEST(Maze, WallsHoldTheBallAndOneArrowMayPushTwoWays) {
    Play play("Maze");
    ASSERT_TRUE(play.started);
    play.run("repeat 4 tap \"Maze Right\" ; wait 0.3");
    play.run("repeat 4 tap \"Maze Down\" ; wait 0.3");
    play.wait(2);
    // The bounds are the wall's coordinate plus 0.3 of clearance, less 0.01 of tolerance: z may
    // not go below -0.21, nor y below -2.21.
    EXPECT_GE(ball(play).z, -0.5f + 0.3f - 0.01f);
    EXPECT_GE(ball(play).y, -2.5f + 0.3f - 0.01f);
    play.tap("Maze Up Left");
    play.run("frames 2");
    const eng::Vec3 v = play.get<eng::RigidBody>("Ball").velocity;
    EXPECT_GT(v.y, 0.5f);
    EXPECT_GT(v.z, 0.5f);
}

TEST(Dials, OneThreeNoneAndTwoTapsOpenTheSmallBoxAndShowTheMapPiece) {
    Play play("Symbols");
    ASSERT_TRUE(play.started);
    play.tap("Dial 1");
    play.run("repeat 3 tap \"Dial 2\"");
    play.run("repeat 2 tap \"Dial 4\"");
    // Entry 0 belongs to no dial and stays 0. Dials 1 to 4 start at 1 and gain one per tap, so 1,
    // 3, 0 and 2 taps give 2, 4, 1 and 3.
    EXPECT_EQ(game::SymbolLock::pos, (std::array<int, 5>{0, 2, 4, 1, 3}));
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    EXPECT_TRUE(play.find("Map Piece").activeSelf());
    play.wait(2.1f);
    play.run("expect rotation \"Small Box Top\" 0 -90 0");
    // A face stands at 90 degrees times its value less one: value 2 gives 90, 4 gives 270, 1 gives
    // 0 and 3 gives 180.
    play.run("expect rotation \"Face 1\" 0 90 0");
    play.run("expect rotation \"Face 2\" 0 270 0");
    play.run("expect rotation \"Face 3\" 0 0 0");
    play.run("expect rotation \"Face 4\" 0 180 0");
    // Off the combination and back on it: the effect runs again.
    play.run("repeat 4 tap \"Dial 3\"");
    EXPECT_EQ(play.plays("Cupboard Open"), 2);
    // One, three and two taps, then the four that take dial 3 full circle, add up to ten.
    EXPECT_EQ(play.plays("Knob"), 10);
}

TEST(Dials, TheChapterResetPutsTheLabsValuesBackAtStart) {
    // This function runs after Play's own reset and before the scene loads, so the values it
    // dirties can only be put back by the scene itself.
    Play play("Symbols", [] {
        game::BlockArrowClick::once = 1;
        game::CloneClickStart::Base = {0, 1, 1, 1, 1, 1, 1};
        game::DragPuzzleCube::GameobjectANDPos = 8;
        game::DragPuzzleCube::GameobjectMinusPos = 7;
        game::DragPuzzleCube::GameobjectORPos = 5;
        game::SymbolLock::pos = {0, 2, 4, 1, 3};
        game::TimePortal::yearNumber = 6;
        game::SquareLockButton::pos3value = 9;
    });
    ASSERT_TRUE(play.started);
    // One frame is run before the values are read, to let the scene's start-up work happen.
    play.run("frames 1");
    EXPECT_EQ(game::BlockArrowClick::once, 0);
    EXPECT_EQ(game::CloneClickStart::Base, (std::array<int, 7>{}));
    EXPECT_EQ(game::DragPuzzleCube::GameobjectANDPos, 0);
    EXPECT_EQ(game::DragPuzzleCube::GameobjectMinusPos, 0);
    EXPECT_EQ(game::DragPuzzleCube::GameobjectORPos, 5) << "left as it was";
    EXPECT_EQ(game::SymbolLock::pos, (std::array<int, 5>{0, 1, 1, 1, 1}));
    EXPECT_EQ(game::TimePortal::yearNumber, 1);
    EXPECT_EQ(game::SquareLockButton::pos3value, 0);
}

TEST(SceneCheck, APadOfAnotherPanelAndABallThatFallsAreNamed) {
    Play play("Symbols");
    ASSERT_TRUE(play.started);
    const std::string said = Play::complaints();
    EXPECT_NE(said.find("/Stray Pad: CloneClickCheck.CloneClickStartObject: the panel '/Lone Panel' lists no pad 3 "
                        "here; set it to this pad's own panel"),
              std::string::npos)
        << said;
    // The leading slash matters: "/Stray Pad: CloneClickCheck" does not contain "/Pad:
    // CloneClickCheck", so the stray pad's message cannot trip this check.
    EXPECT_EQ(said.find("/Pad: CloneClickCheck"), std::string::npos) << "the panel lists /Pad as pad 2";
    EXPECT_NE(said.find("/Falling Ball: RigidBody: set useGravity false and drag above 0"), std::string::npos) << said;
}

}  // namespace
