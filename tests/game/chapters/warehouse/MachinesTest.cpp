// The arrow wheel (fixtures/scenes/Wheel.json), the stamping machine, the
// forklift and the weighing light (fixtures/scenes/Machines.json).
#include <gtest/gtest.h>

#include "WarehousePlay.h"
#include "game/chapters/warehouse/ForkliftMove.h"
#include "game/chapters/warehouse/WeighingLight.h"
#include "game/chapters/warehouse/WheelRotation.h"
#include "game/interaction/PlayerController.h"
#include "game/story/UIDialogue.h"

namespace {

using game::PlayerController;
using game::WheelRotation;
using warehousetest::Play;

// A spin started now; drops at the given stops, each tap a second into its 3 s.
void spin(Play& play, std::initializer_list<int> stops) {
    // The first tap only starts the spin and drops no arrow. All times below count from it.
    play.tap("Wheel");
    float now = 0;
    for (int stop : stops) {
        // With 3 s a stop, stop 1 is tapped at 3 x 1 + 1 = 4 s and stop 4 at 13 s. The stops must
        // be listed in rising order, because the wait is the difference from the tap before.
        const float at = WheelRotation::kDwell * static_cast<float>(stop) + 1;
        play.wait(at - now);
        play.tap("Wheel");
        now = at;
    }
    // Waits out the remaining stops and a little more, so the spin is over and the arrows are back
    // when this returns. With no stops listed, now is still 0 and the whole spin is waited for.
    play.wait(WheelRotation::kDwell * WheelRotation::kStops + 1.3f - now);
}

struct Wheel : testing::Test {
    // Must stay declared before wheel: members are initialised in the order of declaration, and
    // wheel is a reference looked up through play.
    Play play{"Wheel"};
    WheelRotation& wheel = play.get<WheelRotation>("Wheel");
    void SetUp() override {
        ASSERT_TRUE(play.started);
        PlayerController::inFocus = 1;  // in the close-up
        play.wait(0.6f);                 // the set-up has put the arrows on the wheel
    }
};

TEST_F(Wheel, TakesTapsOnlyInTheCloseUp) {
    EXPECT_TRUE(play.colliderOn("Wheel"));
    PlayerController::inFocus = 0;
    // The wheel follows inFocus in its own update, so a frame has to run before its collider shows
    // the change.
    play.run("frames 1");
    EXPECT_FALSE(play.colliderOn("Wheel"));
    PlayerController::inFocus = 3;  // flying back: left as it was
    // The collider was already off, so this shows that a value of 3 does not switch it back on.
    play.run("frames 1");
    EXPECT_FALSE(play.colliderOn("Wheel"));
}

TEST_F(Wheel, TapsDuringAStopDropTheNextArrowThereAndItStaysInTheWheelsRoom) {
    EXPECT_EQ(play.find("Arrow 1").parent(), &play.find("Wheel"));
    play.tap("Wheel");  // starts the spin, drops nothing
    play.wait(4);       // stop 1
    play.tap("Wheel");
    play.tap("Wheel");  // twice in one stop drops one arrow
    // Stop 1 lasts from 3 to 6 s; this wait brings the time from 4 to 7 s, inside stop 2.
    play.wait(3);       // stop 2
    EXPECT_EQ(wheel.clicked, 2);
    // arrowPos is indexed by arrow and holds the stop where it fell: arrow 1 at stop 1.
    EXPECT_EQ(wheel.arrowPos[1], 1);
    eng::SceneObject& dropped = play.find("Arrow 1");
    EXPECT_EQ(dropped.parent(), &play.find("Mount")) << "the wheel's parent, not the scene's root";
    // It stays where the wheel carried it while the wheel turns on.
    const eng::Vec3 there = dropped.transform().position();
    play.wait(3.5f);
    // Compares world positions, since the arrow has changed parent. The time is now 10.5 s, in
    // stop 3, so the wheel has turned on since the drop.
    EXPECT_NEAR((dropped.transform().position() - there).length(), 0, 1e-4f);
    EXPECT_EQ(play.find("Arrow 2").parent(), &play.find("Wheel")) << "still on the wheel";
}

TEST_F(Wheel, TheTwoAnswersInTurnOpenThePanelAndTheSameOneTwiceCountsOnce) {
    spin(play, {1, 3, 4, 6});
    // solveNumber tells which answer was matched last, while solveCount grows only when a
    // different one is matched. Repeating the first answer therefore leaves the count at 1 and the
    // key out of reach.
    EXPECT_EQ(wheel.solveNumber, 1);
    EXPECT_EQ(wheel.solveCount, 1);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 50);
    EXPECT_EQ(play.find("Arrow 3").parent(), &play.find("Wheel")) << "back on the wheel after the spin";
    spin(play, {1, 3, 4, 6});
    EXPECT_EQ(wheel.solveCount, 1);
    EXPECT_FALSE(play.colliderOn("/Panel/Key"));
    // Stop 0 is tapped 1 s after the start, before the wheel has moved on to stop 1.
    spin(play, {0, 2, 5, 7});  // the second answer, with stop 0 for stop 8
    EXPECT_EQ(wheel.solveNumber, 2);
    EXPECT_EQ(wheel.done, 1);
    EXPECT_TRUE(play.colliderOn("/Panel/Key"));
    EXPECT_TRUE(play.colliderOn("Panel"));
    EXPECT_FALSE(play.colliderOn("Rim"));
    EXPECT_FALSE(play.colliderOn("Stand"));
    EXPECT_FALSE(play.find("Arrow 4").activeSelf());
    EXPECT_EQ(game::UIDialogue::spriteNumber, 47);
    play.wait(2.1f);
    EXPECT_NEAR(play.find("Panel").transform().localEulerAngles().x, 270, 0.5f) << "-90, swung open";
    // A solved wheel has to refuse this tap, which would otherwise begin another spin.
    play.tap("Wheel");
    EXPECT_EQ(wheel.started, 0) << "a solved wheel takes no more spins";
}

TEST_F(Wheel, AnExtraTapAfterTheFourthDropDropsArrowOneAtTheNextSpinsFirstStop) {
    // Only four arrows can be dropped, so the tap at stop 5 is left over and stays in
    // buttonClicked after the spin ends.
    spin(play, {1, 2, 3, 4, 5});
    EXPECT_EQ(wheel.buttonClicked, 1);
    // An empty list still taps once to start the spin. The arrow dropped at stop 0 comes from the
    // tap left over above.
    spin(play, {});
    EXPECT_EQ(wheel.arrowPos[1], 0);
}

// Machines.

TEST(Machines, TheStampStrikesSevenTimesThenFreesTheHexagonEvenIfThePlayerLooksAway) {
    Play play("Machines");
    ASSERT_TRUE(play.started);
    EXPECT_FALSE(play.colliderOn("Hexagon"));
    play.tap("Start Plate");
    EXPECT_FALSE(play.colliderOn("Start Plate"));
    // The strikes must not depend on the plate staying active, or hiding it halfway would leave
    // the hexagon locked for good.
    play.find("Start Plate").setActive(false);  // a scene routine plays on
    // Long enough for all seven strikes and for what follows the last one.
    play.wait(7.6f);
    EXPECT_EQ(play.plays("Hammer"), 7);
    EXPECT_FALSE(play.find("Big Hexagon").activeSelf());
    EXPECT_TRUE(play.colliderOn("Hexagon"));
    EXPECT_EQ(game::UIDialogue::spriteNumber, 29);
    EXPECT_NEAR(play.find("Stamp").transform().localPosition().z, 0.7f, 1e-4f);
}

TEST(Machines, TheForkliftLiftsSetsTheCrateDownAndShowsTheBoardWithTapsHeldMeanwhile) {
    Play play("Machines");
    ASSERT_TRUE(play.started);
    play.tap("Forklift");
    EXPECT_FALSE(PlayerController::playerClickOn);
    // Covers the whole run of lifting, setting down and showing the board. Taps come back only at
    // its end, so the player cannot disturb a half-moved crate.
    play.wait(14.2f);
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_TRUE(play.find("Shape Board").activeSelf());
    EXPECT_NEAR((play.find("Fork").transform().localPosition() - game::ForkliftMove::kForkUp).length(), 0, 1e-4f);
    EXPECT_NEAR((play.find("Crate").transform().localPosition() - game::ForkliftMove::kBoxDown).length(), 0, 1e-4f);
    EXPECT_FALSE(play.colliderOn("Forklift"));
    EXPECT_FALSE(play.get<game::ForkliftMove>("Forklift").enabled());
    // Switching the object off and on mimics leaving the room and returning, which must not bring
    // the collider back.
    play.find("Forklift").setActive(false);
    play.find("Forklift").setActive(true);
    EXPECT_FALSE(play.colliderOn("Forklift")) << "a finished forklift stays dead";
}

TEST(Machines, TheWeighingSwitchShowsTheMarksInTheDarkAndHidesThemAgain) {
    Play play("Machines");
    ASSERT_TRUE(play.started);
    play.tap("Switch");
    EXPECT_FALSE(play.find("Room Lamp").activeSelf());
    EXPECT_TRUE(play.find("Glow 3").activeSelf());
    play.tap("Switch");
    EXPECT_TRUE(play.find("Room Lamp").activeSelf());
    EXPECT_FALSE(play.find("Glow 3").activeSelf());
    // Two taps return i to 0, so the switch has two states and the next tap would darken the room
    // again.
    EXPECT_EQ(play.get<game::WeighingLight>("Switch").i, 0);
    EXPECT_EQ(play.plays("Light Button"), 2);
}

}  // namespace
