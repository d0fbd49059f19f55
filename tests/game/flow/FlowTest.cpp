// The game's frame from the first launch to the credits, played on the flow
// fixture through the runner: the opening sequence, the menu's views, the
// chapter map, the curtain, chapter ends and the progress they keep.
#include <cmath>

#include "FlowFixture.h"
#include "engine/App.h"
#include "engine/Collider.h"
#include "engine/Rendering.h"
#include "engine/SceneManager.h"
#include "engine/UiRect.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/flow/ChangeChapter.h"
#include "game/flow/GameStart.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/SelectChapter.h"
#include "game/interaction/PlayerController.h"
#include "game/save/SerializationManager.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace flow_test {
namespace {

using game::PlayerController;
using game::SelectChapter;

// The frame's turn about y, in -180..180.
float swing(eng::SceneObject& frame) { return std::remainder(frame.transform().localEulerAngles().y, 360.0f); }

// Reads -kOpenX while the curtain is open and insidePos once it is closed, so the value rises as
// the curtain closes.
float leftCurtainX(eng::World& w) {
    return w.findByPath("/Run Long/Curtain/Left")->get<eng::UiRect>()->anchoredPosition.x;
}

TEST_F(FlowPlay, AColdStartHoldsInputForTwelveSecondsAndAReturnToTheMenuDoesNot) {
    coldStart();
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_TRUE(active("/Opening/Splash")) << "the splash plays from the start";
    EXPECT_TRUE(active("/Opening/White")) << "under the white cover for the first second";
    wait(1.1f);
    EXPECT_FALSE(active("/Opening/White"));
    wait(4);
    EXPECT_FALSE(active("/Opening/Splash"));
    EXPECT_TRUE(active("/Opening/Poster"));
    EXPECT_TRUE(active("/Music"));
    // World time starts with the cold start, so this waits only for what is left: about 6.7 s
    // after the 1.1 s and 4 s above.
    wait(11.8f - static_cast<float>(now()));
    EXPECT_FALSE(PlayerController::playerClickOn) << "still held at 11.8 s";
    wait(0.4f);
    EXPECT_TRUE(PlayerController::playerClickOn) << "input is on at 12 s";
    wait(1);
    EXPECT_FALSE(active("/Opening/Black"));
    EXPECT_EQ(game::GameStart::onceDone, 1);
    EXPECT_EQ(world().rendering().qualityLevel(), 5);

    // Back to the menu in the same run: straight in, input on, no sequence.
    world().rendering().setQualityLevel(3);
    // Loading the scene through the runner keeps the class-wide values, where coldStart would
    // reset them. That difference is what makes this a return and not a launch.
    run("scene Menu");
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_FALSE(active("/Opening/Black"));
    EXPECT_FALSE(active("/Opening/Controls"));
    EXPECT_FALSE(active("/Opening/Splash"));
    EXPECT_TRUE(active("/Music"));
    // The level was put at 3 just before the load, so a 5 here shows that this menu load set it
    // again.
    EXPECT_EQ(world().rendering().qualityLevel(), 5);
}

TEST_F(FlowPlay, TheControlsShowOnTheFirstLaunchOnlyOnceTheSequenceHasEnded) {
    coldStart();
    EXPECT_FALSE(eng::settings::hasKey("Controls"));
    EXPECT_TRUE(active("/Opening/Controls"));
    wait(12.5f);
    // Input is already back at 12.5 s, but the key is written later, between here and 13.5 s. A
    // player who quits in that gap sees the controls again.
    EXPECT_FALSE(eng::settings::hasKey("Controls")) << "stored only at the very end";
    wait(1);
    EXPECT_EQ(eng::settings::getInt("Controls"), 1);

    // The data folder is kept, and the stored key with it.
    coldStart();
    EXPECT_FALSE(active("/Opening/Controls")) << "the next cold start keeps it hidden";
    EXPECT_FALSE(PlayerController::playerClickOn) << "but plays the sequence again";

    // Stopped in the middle of the first sequence ever: the next start shows it again.
    std::filesystem::remove_all(data);
    coldStart();
    // Six seconds is well short of the end of the sequence, so the key has not been stored when
    // the next start comes.
    wait(6);
    coldStart();
    EXPECT_TRUE(active("/Opening/Controls"));
}

TEST_F(FlowPlay, TheMenuOpensOnTheViewItsRigIsTold) {
    struct Case {
        int once;
        const char* view;
        int onceAfter;
    };
    // No case expects the options view, so the loop below checks that it stays hidden in all
    // three.
    const Case cases[] = {{0, "/MenuFbx", 1}, {1, "/MapMenuFbx", 1}, {2, "/CreditsFbx", 1}};
    coldStart();
    for (const Case& c : cases) {
        // Each menu load leaves the value at 1, so it has to be set again before every load.
        game::CameraChangeMenu::once = c.once;
        run("scene Menu");
        for (const char* view : {"/MenuFbx", "/MapMenuFbx", "/CreditsFbx", "/OptionsFbx"})
            EXPECT_EQ(active(view), std::string(view) == c.view) << view << " with once " << c.once;
        EXPECT_EQ(game::CameraChangeMenu::once, c.onceAfter) << c.once;
    }
}

TEST_F(FlowPlay, ALockedFrameSpeaksAndAnOpenOneSwings) {
    coldStart();
    // Gets past the 12 s input hold, so the taps below are not swallowed by the opening sequence.
    wait(13);
    game::CameraChangeMenu::once = 1;
    run("scene Menu");
    // Differs from the expected 2, so the check below can pass only if the tap changed it.
    game::UICharacter::characterImageNumber = 3;
    run("tap \"Lab Frame\"");
    EXPECT_EQ(game::UIDialogue::spriteNumber, 48);
    EXPECT_EQ(game::UICharacter::characterImageNumber, 2);
    // Longer than the 2 s an open frame takes to swing, so a frame at 0 degrees is really locked
    // and not just slow.
    wait(2.5f);
    EXPECT_TRUE(obj("Lab Frame").get<eng::Collider>()->enabled) << "a locked frame stays shut";
    EXPECT_NEAR(swing(obj("Lab Frame")), 0, 1e-3f);

    // With no saved progress only chapter 1 is open, which is why this frame swings while the
    // Lab's stays shut.
    run("tap \"House Frame\"");
    EXPECT_FALSE(obj("House Frame").get<eng::Collider>()->enabled);
    wait(1);
    const float halfway = swing(obj("House Frame"));
    EXPECT_LT(halfway, -10);
    EXPECT_GT(halfway, -100) << "it swings over 2 s";
    // Together with the second above this makes 2.1 s, just past the end of the 2 s swing to -100
    // degrees.
    wait(1.1f);
    EXPECT_NEAR(swing(obj("House Frame")), -100, 0.1f);
}

TEST_F(FlowPlay, ChoosingAChapterSavesTheMenuAndActivatesItBehindTheClosedCurtain) {
    coldStart();
    wait(13);
    game::CameraChangeMenu::once = 1;
    run("scene Menu");
    run("tap \"House Frame\"");
    wait(2.1f);
    run("tap \"House Choice\"");
    // The times below count from here: input goes off before 1.9 s, the save is written between
    // 1.9 and 2.1 s, and only then can the curtain finish closing and the scene change.
    const double released = now();
    EXPECT_EQ(online.calls, std::vector<std::string>{"chapterSelected"});
    EXPECT_TRUE(PlayerController::playerClickOn) << "input stays on during the fly-back";
    wait(1.9f);
    EXPECT_FALSE(saved("MenuObjects"));
    EXPECT_FALSE(PlayerController::playerClickOn);
    wait(0.2f);
    EXPECT_TRUE(saved("MenuObjects")) << "saved about 2 s after the release";

    const float took = waitForScene("House", 10);
    ASSERT_EQ(world().scenes().activeSceneName(), "House") << trace.str();
    EXPECT_GE(now() - released, 5.0) << "not before the curtain had 4 s to close";
    // The wait began about 2.1 s after the release, so the two limits together put the change
    // between 5 s and about 6.1 s after it.
    EXPECT_LT(took, 4);
    auto* curtain = game::LoadingScreen::loadingScreenInstance.get();
    ASSERT_NE(curtain, nullptr);
    EXPECT_FLOAT_EQ(leftCurtainX(world()), curtain->insidePos) << "the new scene appears behind the closed curtain";
    wait(2.5f);
    EXPECT_FLOAT_EQ(leftCurtainX(world()), -game::LoadingScreen::kOpenX) << "then it opens";
    // The curtain that closed in the menu is carried into the chapter, which has one of its own.
    // If both stayed, a later scene change would have two to deal with.
    EXPECT_EQ(world().findAll<game::LoadingScreen>().size(), 1u) << "the chapter's own curtain went";
}

// Two choices tapped in quick succession start two changes; the first one
// asked for wins, and the later scene changes still come through.
TEST_F(FlowPlay, TheFirstOfTwoChapterChoicesWinsAndLaterChangesStillLoad) {
    // Starts in the Lab because finishing it opens chapter 3. From a fresh House only one frame
    // would open and there would be no second choice to tap.
    coldStart("Lab");
    game::CameraChangeMenu::once = 1;  // the menu opens on its map
    wait(3.5f);
    run("tap Car");  // opens chapter 3, so the Lab's frame swings open too
    waitForScene("Menu", 10);
    ASSERT_EQ(world().scenes().activeSceneName(), "Menu") << trace.str();
    wait(0.5f);
    run("tap \"House Frame\"");
    run("tap \"Lab Frame\"");
    run("tap \"House Choice\"");
    run("tap \"Lab Choice\"");
    EXPECT_EQ(online.calls, (std::vector<std::string>{"unlock Lab", "chapterSelected", "chapterSelected"}))
        << "both choices were taken";
    waitForScene("House", 10);
    ASSERT_EQ(world().scenes().activeSceneName(), "House") << trace.str();
    // Long enough for the curtain to open and for a leftover load of the Lab to show itself before
    // the checks.
    wait(3);
    EXPECT_FALSE(world().scenes().loading()) << "the losing choice left no load behind";
    EXPECT_FLOAT_EQ(leftCurtainX(world()), -game::LoadingScreen::kOpenX);

    // With the 3 s above this makes the 3.5 s that the car needs to arrive before it can be
    // tapped.
    wait(0.5f);
    run("tap Car");
    waitForScene("Lab", 10);
    ASSERT_EQ(world().scenes().activeSceneName(), "Lab") << "the chapter end is not stuck behind the lost choice";
    wait(3);
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_FLOAT_EQ(leftCurtainX(world()), -game::LoadingScreen::kOpenX);
}

TEST_F(FlowPlay, AChapterEndUnlocksFirstSavesBeforeTheCarMovesAndLoadsTheNextScene) {
    coldStart("House");
    // Has to be set before the tap, because the recorder looks for the file at the moment of the
    // call.
    online.watchedSave = "HouseObjects";
    wait(3.5f);
    EXPECT_TRUE(PlayerController::playerClickOn) << "the car's arrival gave input";
    // The car drives along the local y of its body, so this one value shows whether it has started
    // to leave.
    const float bodyY = obj("Body").transform().localPosition().y;
    run("tap Car");
    EXPECT_EQ(online.calls, std::vector<std::string>{"unlock House"});
    EXPECT_EQ(online.savedAtCall, std::vector<bool>{false}) << "the achievement is asked for before the saves";
    EXPECT_TRUE(saved("HouseObjects"));
    EXPECT_TRUE(saved("HouseScript"));
    EXPECT_TRUE(saved(SelectChapter::kMenuScriptName)) << "the progress is kept in the menu's record at once";
    // The cold start put this at 1, and finishing the first chapter opens the second.
    EXPECT_EQ(SelectChapter::localNextChapter, 2);
    EXPECT_FALSE(PlayerController::playerClickOn);
    wait(1.9f);
    EXPECT_FLOAT_EQ(obj("Body").transform().localPosition().y, bodyY) << "the car leaves 2 s after the saves";
    wait(1);
    EXPECT_GT(obj("Body").transform().localPosition().y, bodyY);
    // The car is already about 0.9 s into its drive here. The call count has to stay at 1, or the
    // chapter end would run twice.
    run("tap Car");
    EXPECT_EQ(online.calls.size(), 1u) << "a second tap on the leaving car starts nothing";
    waitForScene("Lab", 10);
    EXPECT_EQ(world().scenes().activeSceneName(), "Lab");
    EXPECT_TRUE(PlayerController::playerClickOn);
}

TEST_F(FlowPlay, ProgressSurvivesARestartAfterTwoChapters) {
    coldStart("House");
    wait(3.5f);
    run("tap Car");
    waitForScene("Lab", 10);
    // Whatever loads the menu's record between the two ends reads the progress reached.
    auto loaded = game::SerializationManager::Load(game::SerializationManager::savePath("MenuScript"));
    ASSERT_TRUE(loaded);
    // The record holds 2 after the House and 3 after the Lab. A record still at 1 here would put
    // the progress back when something loads it.
    EXPECT_EQ(std::get<game::ScriptData>(*loaded).chapterOpen, 2);
    wait(3.5f);
    run("tap Car");
    waitForScene("Menu", 10);
    ASSERT_EQ(world().scenes().activeSceneName(), "Menu");
    EXPECT_EQ(SelectChapter::localNextChapter, 3);

    coldStart();
    // The start value is still in place straight after the start; the record is read during the
    // frames that follow, hence the short wait before the next check.
    EXPECT_EQ(SelectChapter::localNextChapter, 1);
    wait(0.5f);
    EXPECT_EQ(SelectChapter::localNextChapter, 3) << "read from the menu's record after the restart";

    // Replaying the first chapter does not take the progress back.
    coldStart("House");
    wait(3.5f);
    // On its own this chapter end would open chapter 2, so the 3 already reached has to win over
    // it in the saved record too.
    run("tap Car");
    waitForScene("Lab", 10);
    coldStart();
    wait(0.5f);
    EXPECT_EQ(SelectChapter::localNextChapter, 3);
}

TEST_F(FlowPlay, TheLastChapterEndsAsEveryChapterDoesThenInTheCreditsOnce) {
    coldStart("Hospital");
    online.watchedSave = "HospitalObjects";
    wait(1);
    run("tap \"Way Out\"");
    EXPECT_FALSE(PlayerController::playerClickOn);
    // Input and the collider both go off at once, so the exit cannot be tapped again during the
    // long fade.
    EXPECT_FALSE(obj("Way Out").get<eng::Collider>()->enabled);
    EXPECT_EQ(online.calls, std::vector<std::string>{"unlock Hospital"});
    EXPECT_EQ(online.savedAtCall, std::vector<bool>{false}) << "the achievement is asked for before the saves";
    EXPECT_TRUE(saved("HospitalObjects"));
    EXPECT_TRUE(saved("HospitalScript"));
    auto menuRecord = game::SerializationManager::Load(game::SerializationManager::savePath(SelectChapter::kMenuScriptName));
    ASSERT_TRUE(menuRecord);
    EXPECT_EQ(std::get<game::ScriptData>(*menuRecord).chapterOpen, SelectChapter::kLastChapter);
    waitForScene("Menu", 12);
    ASSERT_EQ(world().scenes().activeSceneName(), "Menu");
    // The 1 s wait before the tap, 5.5 s of fade and 4 s of curtain add up to 10.5 s.
    EXPECT_GE(now(), 10.5) << "5.5 s of fade, then 4 s of curtain";
    EXPECT_TRUE(active("/CreditsFbx"));
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_EQ(PlayerController::inFocus, 0);
    // The first menu load used up the request for the credits, so this second load falls back to
    // the map.
    run("scene Menu");
    EXPECT_TRUE(active("/MapMenuFbx")) << "the credits open once; later menus open on the map";
}

TEST_F(FlowPlay, TheClosedCurtainMeetsTheLogoOnEveryScreenShape) {
    struct Case {
        int width, height;
        float inside;
    };
    // 16:9, 19.5:9, 4:3, square, and wider than 2.5.
    const Case cases[] = {{1920, 1080, 600}, {2340, 1080, 800}, {1440, 1080, 400}, {1080, 1080, 600}, {2800, 1080, 600}};
    for (const Case& c : cases) {
        // The screen size is handed over when the host is made, so each shape needs a cold start
        // of its own.
        coldStart("House", c.width, c.height);
        auto* curtain = game::LoadingScreen::loadingScreenInstance.get();
        ASSERT_NE(curtain, nullptr);
        EXPECT_FLOAT_EQ(curtain->insidePos, c.inside) << c.width << "x" << c.height;
    }
}


TEST_F(FlowPlay, EachConfirmedHintOpensTheWalkthroughASecondLater) {
    coldStart();
    wait(13);
    // Later checks compare with this count, so links opened earlier do not matter.
    const std::size_t before = eng::app::openedLinks().size();
    run("press \"Hint Button\"");
    wait(0.3f);
    run("press \"Hint Yes\"");
    wait(0.3f);
    run("press \"Hint Button\"");
    wait(0.3f);
    run("press \"Hint Yes\"");
    EXPECT_EQ(eng::app::openedLinks().size(), before) << "not before a second has passed";
    // The second yes came 0.6 s after the first. This is now 1.1 s after the first and 0.5 s after
    // the second, so exactly one link is due; the 0.6 s wait further down brings the second to 1.1
    // s.
    wait(0.5f);
    ASSERT_EQ(eng::app::openedLinks().size(), before + 1);
    EXPECT_EQ(eng::app::openedLinks().back(), "https://example.org/walkthrough/menu");
    wait(0.6f);
    EXPECT_EQ(eng::app::openedLinks().size(), before + 2) << "every yes opens it once more";
    run("press \"Hint Button\"");
    wait(0.3f);
    run("press \"Hint No\"");
    // Longer than the one-second delay, so a link wrongly opened by the no would have shown up by
    // now.
    wait(1.5f);
    EXPECT_EQ(eng::app::openedLinks().size(), before + 2);
    EXPECT_FALSE(active("/Hint Canvas/Hint Dim"));
}

TEST_F(FlowPlay, TheMapPieceShowsTheMapBringsOutTheCarAndTellsTheStory) {
    coldStart("House");
    wait(3.5f);
    run("tap \"Map Piece\"");
    const double tapped = now();
    EXPECT_TRUE(active("/Car Sign"));
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_FLOAT_EQ(obj("Map Piece").transform().localScale().x, 2);
    wait(6);
    EXPECT_FALSE(active("/Buttons")) << "the map is shown without the chapter's buttons";
    // Waits up to 17.9 s after the tap, whatever the steps before have used, to catch the last
    // moment at which input is still held.
    wait(static_cast<float>(tapped + 17.9 - now()));
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_TRUE(active("/Buttons"));
    EXPECT_FALSE(active("/Map View")) << "the map view has gone";
    wait(0.2f);
    EXPECT_TRUE(PlayerController::playerClickOn) << "input comes back 18 s after the tap";
    // Reset so that the 14 below has to come from the story, which starts only after input is
    // back; the second line follows within the next 4 s.
    game::UIDialogue::spriteNumber = 3;
    wait(1);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 14);
    wait(4);
    EXPECT_EQ(game::UIDialogue::spriteNumber, 21);
    EXPECT_FALSE(obj("Map Piece").get<eng::Collider>()->enabled) << "the piece is used once";
}

TEST_F(FlowPlay, TheMapGivesInputAndButtonsBackWhenItHidesThePiecesRoom) {
    coldStart("House");
    wait(3.5f);
    run("tap \"Map Piece\"");
    const double tapped = now();
    wait(3);
    // The piece that was tapped goes inactive 3 s into an 18 s sequence. If the rest depended on
    // it staying active, input would stay off and the buttons hidden for good.
    obj("Map Piece").setActive(false);  // as a chapter's map view hides the rooms it does not keep
    wait(static_cast<float>(tapped + 18.1 - now()));
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_TRUE(active("/Buttons"));
    EXPECT_FALSE(active("/Map View"));
}


TEST_F(FlowPlay, TheCarsWheelsTurnUntilHalfASecondBeforeItStands) {
    coldStart("House");
    auto wheelTurn = [&] { return obj("Wheel").transform().localRotation(); };
    const auto atStart = wheelTurn();
    wait(1);
    const auto moving = wheelTurn();
    EXPECT_FALSE(moving == atStart) << "turning while it arrives";
    wait(1.6f);  // past timetomove1 - 0.5 = 2.5 s
    const auto stopped = wheelTurn();
    // Brings the time to 3.4 s, past the 3 s arrival, so the wheels are compared across the last
    // stretch of the drive and after it.
    wait(0.8f);
    EXPECT_TRUE(wheelTurn() == stopped) << "still once it stands";
}

TEST_F(FlowPlay, AChapterEndWithoutACarRigStillClosesTheCurtainTwoSecondsLater) {
    coldStart("House");
    wait(3.5f);
    // Turns off the car's drive for this chapter end. The curtain and the scene change must not
    // depend on that drive taking place.
    obj("Car").get<game::ChangeChapter>()->anim = 0;
    const float bodyY = obj("Body").transform().localPosition().y;
    run("tap Car");
    wait(1.9f);
    EXPECT_FLOAT_EQ(leftCurtainX(world()), -game::LoadingScreen::kOpenX);
    // 2.5 s after the tap the curtain is on its way, while at 1.9 s it was still fully open.
    wait(0.6f);
    EXPECT_GT(leftCurtainX(world()), -game::LoadingScreen::kOpenX) << "closing 2 s after the tap";
    wait(2);
    EXPECT_FLOAT_EQ(obj("Body").transform().localPosition().y, bodyY) << "no car moved";
    waitForScene("Lab", 10);
    EXPECT_EQ(world().scenes().activeSceneName(), "Lab");
}

TEST_F(FlowPlay, TheDropDownMenuAndTheDescriptionPage) {
    coldStart("House");
    wait(3.5f);
    run("press \"Menu Button\"");
    // Gives the menu time to finish scaling, as the checks want exactly 1 when open and 0 when
    // shut.
    wait(0.3f);
    EXPECT_FLOAT_EQ(obj("Drop Menu").transform().localScale().x, 1);
    EXPECT_TRUE(active("/Buttons/Drop Dim"));
    run("press \"Menu Button\"");
    wait(0.3f);
    EXPECT_FLOAT_EQ(obj("Drop Menu").transform().localScale().x, 0) << "a second press puts it back";
    EXPECT_FALSE(active("/Buttons/Drop Dim"));
    run("expect value PlayerController.playerClickOn true");

    run("press Description");
    EXPECT_FALSE(PlayerController::playerClickOn);
    // The curtain takes 4 s to close. At 3.9 s the page must still be there, or the player would
    // see it vanish; by 4.1 s it has made way for the rooms.
    wait(3.9f);
    EXPECT_TRUE(active("/Description Page")) << "it goes only behind the closed curtain";
    wait(0.2f);
    EXPECT_FALSE(active("/Description Page"));
    EXPECT_TRUE(active("/Explorer"));
}

}  // namespace
}  // namespace flow_test
