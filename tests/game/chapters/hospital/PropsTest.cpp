// The Hospital's map parts and clue props on screen
// (fixtures/scenes/Puzzles.json, the tray in fixtures/scenes/Tray.json).
#include <gtest/gtest.h>

#include <cmath>

#include "HospitalPlay.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

using game::PlayerController;
using hospitaltest::Play;
using hospitaltest::turnedTo;

// The object must carry a collider, because the pointer from get is used without a test.
bool colliderOn(eng::SceneObject& o) { return o.get<eng::Collider>()->enabled; }

// Counted by the waits alone, the checks fall 5.1, 15.1, 17.8, 18.2 and 19.3 s after the tap.
// Input must still be held at 17.8 s and be back by 18.2 s, which brackets the return at 15 s plus
// three seconds. The waits add up, so changing one shifts the checks that follow it.
TEST(MapFifth, ShowsTheMapAndHoldsInputUntilThreeSecondsAfterTheReturn) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    eng::SceneObject& part = play.find("/Fifth Part");
    play.tap("Fifth Part");
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_FALSE(colliderOn(part));
    EXPECT_NEAR(part.transform().localScale().x, 2, 1e-4f) << "in its looked-at pose at once";
    play.run("wait 5.1");  // behind the curtain: the map
    EXPECT_FALSE(play.find("/Buttons").activeSelf());
    EXPECT_FALSE(part.get<eng::Renderer>()->enabled);
    play.run("wait 10");  // back from the map at 15 s
    EXPECT_TRUE(play.find("/Buttons").activeSelf());
    play.run("wait 2.7");
    EXPECT_FALSE(PlayerController::playerClickOn);
    play.run("wait 0.4");
    EXPECT_TRUE(PlayerController::playerClickOn);
    play.run("wait 1.1");
    EXPECT_EQ(game::UIDialogue::spriteNumber, 33);
    EXPECT_EQ(game::UICharacter::characterImageNumber, 2);
    EXPECT_FALSE(part.activeSelf()) << "taken for good";
}

// The waits put the checks at 9.1, 10.1, 12.1, 23.7, 24.1 and 25.2 s after the tap on the part, so
// the return of input is pinned between 23.7 and 24.1 s.
TEST(MapLast, IsShutUntilTheCubeThenJoinsTheMapAndBringsOutTheCar) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    eng::SceneObject& part = play.find("/Last Part");
    EXPECT_FALSE(colliderOn(part));
    // The order matters: these six taps spell the cube's answer, with 19 as one of the two pieces
    // accepted in second place. Solving it is what switches on the part's collider for the next
    // tap.
    for (const char* p : {"Cubelet 14", "Cubelet 19", "Cubelet 24", "Cubelet 9", "Cubelet 4", "Cubelet 18"}) play.tap(p);
    play.tap("Last Part");
    EXPECT_TRUE(play.find("/Car").activeSelf());
    EXPECT_TRUE(play.find("/End Part").activeSelf());
    EXPECT_FALSE(PlayerController::playerClickOn);
    play.run("wait 9.1");  // the pieces join 9 s in
    EXPECT_FALSE(play.find("/Circle").activeSelf());
    play.run("wait 1");
    EXPECT_NEAR(play.find("/End Part").transform().localPosition().x, 1, 1e-3f);
    play.run("wait 2");
    EXPECT_TRUE(play.find("/Circle").activeSelf());
    play.run("wait 11.6");  // input comes back 24 s in
    EXPECT_FALSE(PlayerController::playerClickOn);
    play.run("wait 0.4");
    EXPECT_TRUE(PlayerController::playerClickOn);
    play.run("wait 1.1");
    EXPECT_EQ(game::UIDialogue::spriteNumber, 48);
    EXPECT_EQ(game::UICharacter::characterImageNumber, 3);
    EXPECT_FALSE(part.activeSelf());
}

TEST(Props, EachTogglesOrOpensAsItsObjectShows) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    // The surgery lamp starts on; off shows the glowing groups.
    play.tap("Lamp Switch");
    EXPECT_FALSE(play.find("/Lamp").activeSelf());
    EXPECT_TRUE(play.find("/Glow 1").activeSelf());
    EXPECT_TRUE(play.find("/Glow 2").activeSelf());
    play.tap("Lamp Switch");
    EXPECT_TRUE(play.find("/Lamp").activeSelf());
    EXPECT_FALSE(play.find("/Glow 1").activeSelf());
    // The dental file: the first tap lifts the cover, the second lays it back.
    play.tap("Dental File");
    EXPECT_FALSE(play.find("/File Cover").activeSelf());
    play.tap("Dental File");
    EXPECT_TRUE(play.find("/File Cover").activeSelf());
    // Four taps have been made by here, two on the lamp switch and two on the file, and the count
    // has to match them.
    EXPECT_EQ(play.plays("Light Button"), 4);
    // Lid, cupboard and bed open once and take no second tap.
    play.tap("File Lid");
    play.tap("Cupboard");
    play.find("/Bed").get<eng::Collider>()->enabled = true;  // as the drain leaves it
    play.tap("Bed");
    // One wait serves the lid, the cupboard and the bed together, so each movement has to be over
    // within 3.1 s of the last tap.
    play.run("wait 3.1");
    EXPECT_TRUE(turnedTo(play.find("/File Lid"), {170, 0, 0}));
    EXPECT_TRUE(turnedTo(play.find("/Cupboard/L"), {0, 0, -100}));
    EXPECT_TRUE(turnedTo(play.find("/Cupboard/R"), {0, 0, 100}));
    EXPECT_NEAR(play.find("/Bed").transform().localPosition().y, -5.8f, 1e-3f);
    // The second tap is ruled out by the collider being off; no second tap is made here.
    for (const char* once : {"/File Lid", "/Cupboard", "/Bed"}) EXPECT_FALSE(colliderOn(play.find(once))) << once;
    EXPECT_EQ(play.plays("Cupboard Open"), 1);
    EXPECT_EQ(play.plays("Bag Scan"), 1);
}

TEST(ClueFade, IsClearUntilTappedThenGlowsAndFadesWithItsWords) {
    Play play("Puzzles");
    ASSERT_TRUE(play.started);
    // Held by reference, so the later checks read the colours as they are at that moment. A copy
    // would keep the clear state from the start.
    eng::Renderer& clue = *play.find("/Frame").get<eng::Renderer>();
    EXPECT_TRUE(clue.enabled);
    EXPECT_EQ(clue.materials[0].color.a, 0);
    EXPECT_EQ(clue.labelColor.a, 0);
    // The frame's collider is otherwise freed by the drain. Switching it on by hand lets the fade
    // be tested without solving the pipes.
    play.find("/Frame").get<eng::Collider>()->enabled = true;
    play.tap("Frame");
    EXPECT_EQ(play.plays("Electricity"), 1);
    // This stops just short of 2 s, close enough to the peak for the 0.02 tolerance. The later
    // wait brings the total to 4.07 s, when colour and glow must be back near zero.
    play.run("wait 1.97");
    EXPECT_NEAR(clue.materials[0].color.a, 1, 0.02f);
    EXPECT_NEAR(clue.labelColor.a, 1, 0.02f);
    EXPECT_NEAR(clue.materials[0].emission.r, 1, 0.02f);
    play.run("wait 2.1");
    EXPECT_NEAR(clue.materials[0].color.a, 0, 0.02f);
    EXPECT_NEAR(clue.materials[0].emission.g, 0, 0.02f);
}

TEST(SlideObject, FollowsTheFingerAtItsOwnHeightAndGivesInputBackWhereverItIsLifted) {
    Play play("Tray");
    ASSERT_TRUE(play.started);
    eng::SceneObject& tray = play.find("/Tray");
    play.run("drag Tray 900,420");
    const eng::Vec3 at = tray.transform().position();
    EXPECT_NEAR(at.y, 1, 1e-4f);
    // Where the lifting finger's ray meets the tray's level.
    const eng::Ray ray = play.world().rendering().mainCamera()->screenPointToRay({900, 420});
    // Solves origin.y + along * direction.y = 1 for the distance along the ray. With an origin at
    // height 5 and a direction y of -0.5, along is (1 - 5) / -0.5 = 8. The ray must not run level,
    // or this would divide by zero.
    const float along = (1 - ray.origin.y) / ray.direction.y;
    EXPECT_NEAR(at.x, ray.origin.x + ray.direction.x * along, 0.05f);
    EXPECT_NEAR(at.z, ray.origin.z + ray.direction.z * along, 0.05f);
    EXPECT_TRUE(PlayerController::playerClickOn);
    // Lifted far from the tray, the room's taps still come back.
    play.run("drag Tray 40,40");
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_NEAR(tray.transform().position().y, 1, 1e-4f);
}

}  // namespace
