// The School's locks and props tapped on screen (fixtures/scenes/Puzzles.json):
// the colour lock and its door, the wire junctions, the pencil dials, the
// shovel, the cupboards' close looks, the chapter's reset and the load-time
// checks of the scene's indices (fixtures/scenes/Broken.json).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "SchoolPlay.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "game/camera/CameraRotation.h"

namespace {

using game::ColorLock;
using game::LightJoin;
using game::PencilArrow;
using game::PencilRotate;
using schooltest::Play;

// Measures how far the object's local rotation is from the given one. Comparing whole rotations
// avoids depending on which set of euler angles the object would read back as.
float angleFrom(eng::SceneObject& o, eng::Vec3 euler) {
    return eng::angleBetween(o.transform().localRotation(), eng::Quat::euler(euler));
}

// Every test starts from a newly loaded Puzzles scene, and SetUp stops it there if the scene did
// not start.
struct Locks : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    // Presses follow each other with no wait, so a caller lets a little time pass before it looks
    // at the lock.
    void press(std::initializer_list<int> buttons) {
        for (int n : buttons) play.tap("/Colour Lock/Colour " + std::to_string(n));
    }
    Play play;
};

TEST_F(Locks, TheColourCodeOpensOnItsSixthPressAndNotBefore) {
    EXPECT_EQ(ColorLock::colorCount, 0) << "the chapter's reset";
    press({1, 5, 7, 3, 6});
    // The wait gives five right presses the chance to open the lock, so its still being there
    // means that the sixth is needed.
    play.wait(0.1f);
    EXPECT_TRUE(play.active("/Colour Lock"));
    press({9});
    play.wait(0.2f);
    EXPECT_FALSE(play.active("/Colour Lock"));
    EXPECT_EQ(game::CameraRotation::cameraRotationOn, 1) << "no turning while the door opens";
    EXPECT_TRUE(play.active("/Colour Door Walk")) << "at once, so a save while the door swings keeps the way";
    // The handle turns first and the leaf follows. The handle is read 3.7 s after the last press
    // and the leaf 4.7 s after it.
    play.wait(3.5f);
    EXPECT_NEAR(angleFrom(play.find("/Colour Door Handle"), {0, 40, 0}), 0, 0.5);
    EXPECT_NEAR(play.find("/Colour Door Handle").transform().localPosition().y, -0.81f, 0.01);
    EXPECT_EQ(play.played({"Normal Button", "Door Open"}), "Normal Button Door Open");
    play.wait(1);
    EXPECT_NEAR(angleFrom(play.find("/Colour Door Leaf"), {0, 0, 30}), 0, 0.5);
}

TEST_F(Locks, TheColourCodeAfterOtherPressesStillOpensAndAWrongOneDoesNot) {
    // The first five presses are right and the sixth is 8, so the lock stays shut. The code
    // entered from its start straight afterwards still opens it, without any reset in between.
    press({1, 5, 7, 3, 6, 8, 2});
    EXPECT_TRUE(play.active("/Colour Lock"));
    press({1, 5, 7, 3, 6, 9});
    play.wait(0.1f);
    EXPECT_FALSE(play.active("/Colour Lock"));
}

TEST_F(Locks, JunctionsShowingTheJoiningPiecesOpenTheDoor) {
    // Each starts on piece 1 with the next tap showing piece 2.
    play.tap("/Junction 1", 2);  // piece 3
    play.tap("/Junction 2", 3);  // piece 4
    // The pieces go round: four taps from piece 1 show 2, 3, 4 and then 1 again.
    play.tap("/Junction 3", 4);  // piece 1
    // Three joined junctions are not enough; the way opens within the tap that sets the fourth.
    EXPECT_FALSE(play.active("/Art Door Walk"));
    play.tap("/Junction 4", 1);  // piece 2
    EXPECT_TRUE(play.active("/Wire Lamp"));
    EXPECT_TRUE(play.active("/Art Door Walk"));
    EXPECT_FALSE(play.active("/Art Door Talk")) << "trigger 5 retired";
    EXPECT_EQ(game::UIDialogue::spriteNumber, 47);
    for (int j = 1; j <= 4; ++j) EXPECT_FALSE(play.colliderOn("/Junction " + std::to_string(j))) << j;
    // Junction 3 went all the way round, so piece 4, shown just before, must be hidden again.
    EXPECT_TRUE(play.active("/Junction 3/Wire 1"));
    EXPECT_FALSE(play.active("/Junction 3/Wire 4"));
}

TEST_F(Locks, AJunctionTappedFiveTimesShowsWhatItShowedAfterOne) {
    play.tap("/Junction 2", 1);
    // Taken from the first tap and compared later, so the test does not depend on which number
    // stands for which piece.
    const int once = LightJoin::lightJoinValues[2];
    EXPECT_TRUE(play.active("/Junction 2/Wire 2"));
    play.tap("/Junction 2", 4);
    EXPECT_EQ(LightJoin::lightJoinValues[2], once);
    EXPECT_TRUE(play.active("/Junction 2/Wire 2"));
    for (int w : {1, 3, 4}) EXPECT_FALSE(play.active("/Junction 2/Wire " + std::to_string(w))) << w;
    // One tap and then four more, each with its own sound.
    EXPECT_EQ(play.plays("Electricity"), 5);
}

TEST_F(Locks, PencilsAtOneTwentyTwoTenAndThreeHundredOpenThePoolDoor) {
    EXPECT_EQ(PencilArrow::pencilPart, 1) << "the chapter's reset";
    // Each tap of the holder turns the current pencil by 30: 4 taps make 120, 7 make 210 and 10
    // make 300. Tapping a marker hands the holder's turns on to the next pencil.
    play.tap("/Pencil Holder", 4);
    play.tap("/Marker 1");
    EXPECT_EQ(PencilArrow::pencilPart, 2);
    EXPECT_TRUE(play.active("/Marker 2"));
    EXPECT_FALSE(play.active("/Marker 1"));
    play.tap("/Pencil Holder", 7);
    play.tap("/Marker 2");
    EXPECT_FALSE(play.active("/Pool Door Walk"));
    play.tap("/Pencil Holder", 10);
    // The third pencil reaching 300 opens the way by itself, with no tap on its marker.
    EXPECT_TRUE(play.active("/Pool Door Walk"));
    EXPECT_FALSE(play.colliderOn("/Pencil Holder"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(play.active("/Marker " + std::to_string(k))) << k;
        EXPECT_FALSE(play.colliderOn("/Marker " + std::to_string(k))) << k;
    }
    EXPECT_FALSE(play.active("/Pool Door Talk")) << "trigger 4 retired";
    EXPECT_EQ(game::UIDialogue::spriteNumber, 9);
    // The way is open at once but the door takes about two seconds to swing, so its rotation is
    // read only afterwards.
    play.wait(2.1f);
    EXPECT_NEAR(angleFrom(play.find("/Pool Door"), {0, 0, -30}), 0, 0.5);
    EXPECT_NEAR(angleFrom(play.find("/Pencil 3"), {-90, 0, 300}), 0, 0.5);
}

TEST_F(Locks, APencilTurnedTwelveTimesIsBackAtNoughtAndTheOthersStay) {
    // This makes pencil 2 the current one, which is why the turns below show up in slot 2 of
    // rotationValues.
    play.tap("/Marker 1");
    play.tap("/Pencil Holder", 12);
    // 12 x 30 = 360 is stored as 0, so a full turn matches a pencil that was never touched.
    EXPECT_EQ(PencilRotate::rotationValues, (std::array<int, 4>{0, 0, 0, 0}));
    play.tap("/Pencil Holder", 1);
    EXPECT_EQ(PencilRotate::rotationValues, (std::array<int, 4>{0, 0, 30, 0}));
    // Two more markers take the current pencil from 2 to 3 and then back to 1.
    play.tap("/Marker 2");
    play.tap("/Marker 3");
    EXPECT_EQ(PencilArrow::pencilPart, 1) << "round again";
    EXPECT_TRUE(play.active("/Marker 1"));
    EXPECT_FALSE(play.active("/Marker 2"));
    EXPECT_FALSE(play.active("/Marker 3"));
}

TEST_F(Locks, TheShovelDigsFourTimesWithInputHeldThenShowsTheKey) {
    // The shovel is tapped, then slot 0 is pressed, and only then the place to dig; the test keeps
    // to this order.
    play.tap("/Shovel");
    play.press("Slot 0");
    play.tap("/Solution Shovel");
    EXPECT_TRUE(play.find("/Dig Shovel").get<eng::Renderer>()->enabled);
    // In place but unseen from the first dig, so a save while digging keeps it.
    EXPECT_TRUE(play.active("/Library Key"));
    // The key's object is active from the start of the digging, so its renderer is what tells
    // whether it can be seen.
    EXPECT_FALSE(play.find("/Library Key").get<eng::Renderer>()->enabled);
    EXPECT_FALSE(game::PlayerController::playerClickOn);
    EXPECT_FALSE(play.colliderOn("/Solution Shovel"));
    // At 7.9 s all four digs have sounded and input is still held. At 8.1 s input is back with the
    // key unseen, and at 8.6 s the key shows.
    play.wait(7.9f);
    EXPECT_EQ(play.plays("Shovel"), 4);
    EXPECT_FALSE(game::PlayerController::playerClickOn);
    play.wait(0.2f);
    EXPECT_TRUE(game::PlayerController::playerClickOn) << "back 0.5 s before the key";
    EXPECT_FALSE(play.find("/Library Key").get<eng::Renderer>()->enabled);
    play.wait(0.5f);
    EXPECT_TRUE(play.find("/Library Key").get<eng::Renderer>()->enabled);
    EXPECT_FALSE(play.active("/Loose Earth"));
    EXPECT_FALSE(play.active("/Dig Shovel"));
    EXPECT_EQ(play.plays("Right Answer"), 1);
}

TEST_F(Locks, ACupboardLookedAtHidesTheOthersOfItsGroupUntilTheLookEnds) {
    play.tap("/Cupboard 2");
    // The look takes time to settle: inFocus is read as 1 only after the wait, and as 0 only after
    // a similar wait following the pinch.
    play.wait(1.3f);
    EXPECT_EQ(game::PlayerController::inFocus, 1);
    EXPECT_TRUE(play.active("/Cupboard 2"));
    EXPECT_FALSE(play.active("/Cupboard 1"));
    EXPECT_FALSE(play.active("/Cupboard 3"));
    play.run("pinch");
    play.wait(1.3f);
    EXPECT_EQ(game::PlayerController::inFocus, 0);
    EXPECT_TRUE(play.active("/Cupboard 1"));
    EXPECT_TRUE(play.active("/Cupboard 3"));
}

TEST(SchoolReset, TheChapterStartsFromAFreshChaptersValues) {
    // These are set before Play is built, and resetClassValues touches none of them. Whatever is
    // checked below can therefore only have been put back by the chapter's own start.
    game::LockerObjects::done = 1;
    game::CupboardGame::cupTouchCount = 40;
    game::CupboardGame::isINLoop = 1;
    ColorLock::colorCount = 12;
    LightJoin::lightJoinValues = {0, 4, 1, 2, 3};
    game::MorseCode::i = 1;
    PencilArrow::pencilPart = 3;
    PencilRotate::rotationValues = {0, 120, 210, 300};
    game::SpotLightClick::x4 = 1;
    game::SolutionItem::booksCount = 8;
    Play play;
    ASSERT_TRUE(play.started);
    EXPECT_EQ(game::LockerObjects::done, 0);
    // This count and pencilPart start above zero, at 5 and 1, so clearing everything to 0 would
    // not be a correct reset.
    EXPECT_EQ(game::CupboardGame::cupTouchCount, 5);
    EXPECT_EQ(game::CupboardGame::isINLoop, 0);
    EXPECT_EQ(ColorLock::colorCount, 0);
    EXPECT_EQ(LightJoin::lightJoinValues, (std::array<int, 5>{}));
    EXPECT_EQ(game::MorseCode::i, 0);
    EXPECT_EQ(PencilArrow::pencilPart, 1);
    EXPECT_EQ(PencilRotate::rotationValues, (std::array<int, 4>{}));
    EXPECT_EQ(game::SpotLightClick::x4, 0);
    EXPECT_EQ(game::SolutionItem::booksCount, 0);
}

TEST(SchoolRules, SceneIndicesOutOfRangeAreNamedAtLoad) {
    // Bad indices are logged as errors and do not stop the scene from loading; the next test taps
    // an object in this same scene. Some lists need one entry more than there are numbered objects
    // because numbering starts at 1, such as 9 for spots 1 to 8.
    Play play("Broken");
    for (const char* line :
         {"/Short Wall: LockerObjects.cupObjects: list 49 objects", "/Junction: LightJoin.wireValue: 5 is not a junction",
          "/Junction: LightJoin.leftObjects: list the 4 junctions", "/Pencils: PencilRotate.pencilObjects: list 4 objects",
          "/Spots: SpotLightChange.spotLight: list 9 objects", "/Lamp: LightPattern.colorArray: list at least 7 colours",
          "/Cupboard: CupboardHide.cupboardNumber: 4 is not a slot"})
        EXPECT_TRUE(Play::loggedPart(line, eng::LogLevel::Error)) << line;
}

TEST(SchoolRules, AJunctionOutOfRangeTurnsButWritesNoSlot) {
    Play play("Broken");
    play.tap("/Junction");
    // lightJoinValues has five slots, 0 to 4, so writing at wireValue 5 would run past its end.
    // All zeros show that the tap did not fall back to some other slot either.
    EXPECT_EQ(LightJoin::lightJoinValues, (std::array<int, 5>{}));
    EXPECT_TRUE(Play::loggedPart("has wireValue 5, not 1 to 4", eng::LogLevel::Error));
}

}  // namespace
