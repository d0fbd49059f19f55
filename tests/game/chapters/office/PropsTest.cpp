// The Office's clue props and scripted animations (fixtures/scenes/Puzzles.json):
// the segment, the sliding sign, the printer, the lift, the vent, and the
// scanner and card-reader animations. Each reward routine plays to its end
// even when its room is switched off half way.
#include <gtest/gtest.h>

#include "OfficePlay.h"
#include "engine/Collider.h"
#include "engine/Renderer.h"
#include "game/chapters/office/BagDetection.h"
#include "game/chapters/office/CardSwipe.h"

namespace {

using game::PlayerController;
using officetest::Play;

bool colliderOn(eng::SceneObject& o) { return o.get<eng::Collider>()->enabled; }

struct Props : testing::Test {
    void SetUp() override { ASSERT_TRUE(play.started); }
    eng::Vec3 local(const char* path) { return play.find(path).transform().localPosition(); }
    Play play{"Puzzles"};
};

TEST_F(Props, ASegmentLightsOnOneTapAndIsDarkAgainOnTheNext) {
    auto* segment = play.find("/Segment").get<eng::Renderer>();
    play.tap("/Segment");
    EXPECT_TRUE(segment->enabled);
    play.tap("/Segment");
    EXPECT_FALSE(segment->enabled);
    EXPECT_EQ(play.plays("Digital Button 2"), 2);
}

TEST_F(Props, TheSignSlidesDownAndOutThenItsRestingCopyTakesOverEvenIfTheRoomGoes) {
    play.tap("/Sign Mount/Sign");
    EXPECT_FALSE(colliderOn(play.find("/Sign Mount/Sign")));
    play.run("wait 2.1");
    EXPECT_NEAR(local("/Sign Mount/Sign").y, -3.067f, 0.01f);
    play.find("/Sign Mount").setActive(false);  // the room is left
    play.run("wait 2.1");
    EXPECT_NEAR(local("/Sign Mount/Sign").z, -0.917f, 0.01f);
    EXPECT_FALSE(play.find("/Sign Mount/Sign").activeSelf());
    EXPECT_TRUE(play.active("/Sign Copy"));
    EXPECT_TRUE(play.active("/Sign Focus"));
}

TEST_F(Props, ThePrinterPrintsItsSheetOnceAndOffersItsCloseLook) {
    play.tap("/Printer");
    EXPECT_EQ(play.plays("Printout"), 1);
    EXPECT_TRUE(play.active("/Printer/Sheet"));
    EXPECT_FALSE(colliderOn(play.find("/Printer")));
    EXPECT_FALSE(play.active("/Sheet Focus"));
    play.run("wait 2.1");
    const eng::Vec3 printed = local("/Printer/Sheet");
    EXPECT_NEAR(printed.y, 1.041f, 0.01f);
    EXPECT_NEAR(printed.z, 0.546f, 0.01f);
    EXPECT_TRUE(play.active("/Sheet Focus"));
}

TEST_F(Props, TheLiftOpensOnceAndShowsItsInsideThoughADoorTapCutItsRoom) {
    play.tap("/Lift");
    EXPECT_FALSE(colliderOn(play.find("/Lift"))) << "no second tap";
    EXPECT_EQ(play.plays("Elevator"), 1);
    play.run("wait 1");
    play.find("/Lift").setActive(false);  // a door tap switched the room off
    play.run("wait 1.6");
    EXPECT_TRUE(play.active("/Lift Inside"));
    EXPECT_NEAR(local("/Lift Left").y, 2, 0.01f);
    EXPECT_NEAR(local("/Lift Right").y, -3, 0.01f);
}

TEST_F(Props, TheScrewdriverOpensTheVentWithTapsHeldAndThePaperLastOfAll) {
    play.tap("/Screwdriver");
    play.press("Slot 0");
    play.tap("/Solution Vent");
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_TRUE(play.active("/Driver 1"));
    EXPECT_FALSE(play.active("/Driver 2"));
    play.run("wait 2.02");
    EXPECT_NEAR(local("/Screw 1").z, 0.36f, 0.02f) << "half way out";
    // A tap through the dispatcher meanwhile reaches nothing.
    play.tap("/Other");
    EXPECT_TRUE(play.active("/Other"));
    play.run("wait 3.1");
    EXPECT_FALSE(play.active("/Screw 1"));
    EXPECT_TRUE(play.active("/Driver 2"));
    play.run("wait 4.9");
    EXPECT_FALSE(play.active("/Screw 2"));
    EXPECT_FALSE(colliderOn(play.find("/Paper"))) << "not before the cover has moved";
    EXPECT_TRUE(play.active("/Solution Vent"));
    play.run("wait 1.1");
    EXPECT_TRUE(colliderOn(play.find("/Paper")));
    EXPECT_TRUE(PlayerController::playerClickOn);
    // The cover has gone, so a reload, which keeps no positions, shows the vent open.
    EXPECT_FALSE(play.active("/Solution Vent"));
    EXPECT_TRUE(play.active("/Driver 1"));
    EXPECT_EQ(play.plays("Screw"), 2);
    EXPECT_EQ(play.plays("Metal Open"), 1);
}

TEST_F(Props, AVentSavedHalfOpenComesBackOpen) {
    // Back to the menu waits only a few seconds for a reward: a record taken
    // mid-way holds the first screwdriver shown, the screws and cover still on.
    play.find("/Driver 1").setActive(true);  // as the record's restore at 0.1 s does
    play.run("wait 0.3");
    EXPECT_FALSE(play.active("/Solution Vent"));
    EXPECT_FALSE(play.active("/Screw 1"));
    EXPECT_FALSE(play.active("/Screw 2"));
    EXPECT_TRUE(play.active("/Driver 2"));
    EXPECT_TRUE(colliderOn(play.find("/Paper")));
}

TEST_F(Props, TheScannerAndReaderAnimationsPlayForTheScene) {
    play.find("/Scanner").get<game::BagDetection>()->StartAnimation();
    play.find("/Reader").get<game::CardSwipe>()->StartAnimaion();
    EXPECT_TRUE(play.active("/Scan Bag"));
    EXPECT_TRUE(play.active("/Swipe Card"));
    play.run("wait 3.1");
    EXPECT_NEAR(local("/Swipe Card").z, -0.39f, 0.01f);
    EXPECT_TRUE(play.active("/Swipe Card"));
    play.run("wait 1");
    EXPECT_NEAR(local("/Scan Bag").z, 0.1f, 0.01f);
    EXPECT_TRUE(play.active("/Scan Screen"));
    EXPECT_FALSE(play.active("/Swipe Card"));
}

}  // namespace
