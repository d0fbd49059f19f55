// The access options of the real menu, chosen by taps in its options view:
// what each changes on screen and in the camera's moves, at once, in a
// chapter and after a restart (a new process over the same settings).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/App.h"
#include "engine/Camera.h"
#include "engine/ContentFolder.h"
#include "engine/Interface.h"
#include "engine/UiRect.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameRenderer.h"
#include "game/audio/AudioManager.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FixturePlay;

// Drives the menu's options by taps and measures the result on screen: painted letter heights,
// rectangles of the bar and panel, and how far a camera has moved after a quarter of a second. A
// restart is a new FixturePlay over the same data folder with class-wide values reset, so only
// what was written to the settings can carry a choice over. Tests therefore measure the default
// first, then choose an option, then start the scene where it should show.
const fs::path kContent = fs::path(EQ_SOURCE_DIR) / "content";
const fs::path kChapterFixture = fs::path(EQ_SOURCE_DIR) / "tests/game/fixtures/chapter";
const fs::path kPropsFixture = fs::path(EQ_SOURCE_DIR) / "tests/game/camera/fixtures";

// One data folder serves a whole test, while play is replaced at each start. References got from
// an earlier start are dead after the next one, so helpers go through play again.
struct Access : testing::Test {
    void SetUp() override {
        std::string why;
        // The renderer's own font file, so the letters measured are those the player would see.
        ASSERT_TRUE(font.load(kContent / eng::render::FrameRenderer::kFontFile, why)) << why;
        pictures.load(eng::ContentFolder(kContent), [](const std::string&) {});
    }

    // A new process over the same data folder, on a scene of a content folder.
    FixturePlay& start(const fs::path& content, const char* scene) {
        // The old run has to be gone before the new one is built. Assigning alone would build the
        // new one first, with both alive on the same folder, and the old one would be torn down
        // after the class-wide values were reset.
        play.reset();
        play = std::make_unique<FixturePlay>(content, scene, data, testsupport::resetAllClassValues);
        // An EXPECT, since a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(play->started);
        return *play;
    }
    // The menu from a cold start, through the opening sequence, to its options.
    FixturePlay& menuOptions() {
        FixturePlay& menu = start(kContent, "Menu");
        menu.wait(13.5f);
        // The controls panel is not up on every start, so it is closed only when shown; left open
        // it would stand between the test and the options.
        if (menu.find("/Opening Canvas/Controls").activeInHierarchy()) menu.press("Controls Done");
        menu.press("Options Button");
        menu.wait(1);
        return menu;
    }
    // Restarts into the menu before tapping and stays on the options view afterwards, so the marks
    // can be read and menuWords called straight away.
    void choose(const char* button) {
        menuOptions().tap(button);
        play->wait(1);
    }

    // The tallest letter painted inside the object's rectangle, in pixels.
    float letterHeightIn(const std::string& path) {
        // Paints the whole world into a vertex list without a window, then picks the letters by
        // position. The result is 0 when nothing is painted there, which is why the tests first
        // assert that the normal heights are above 0.
        const eng::Rect box = play->find(path).get<eng::UiRect>()->screenRect();
        std::vector<eng::render::UiVertex> v;
        eng::render::CanvasPainter painter(font, pictures);
        painter.paint(play->world(), v);
        const eng::Vec2 white = font.whiteUv();
        float tallest = 0;
        // Six vertices make one quad of two triangles. The first three are enough for its height,
        // as any three corners of an upright rectangle include both a top and a bottom one.
        for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
            if (v[i].u == white.x && v[i].v == white.y) continue;  // a plain shape, not a letter
            const float low = std::min({v[i].y, v[i + 1].y, v[i + 2].y}), high = std::max({v[i].y, v[i + 1].y, v[i + 2].y});
            // A letter counts as inside by the x of its first vertex and its middle height, so one
            // that slightly overhangs the box at top or bottom is still measured.
            if (box.contains({v[i].x, (low + high) * 0.5f})) tallest = std::max(tallest, high - low);
        }
        return tallest;
    }
    // What is shown of the menu's words: a button's label, a dialogue, a caption.
    struct MenuWords {
        // The first three are letter heights in pixels; bubbleScale is the bubble's local x scale.
        float label, dialogue, caption, bubbleScale;
    };
    // Needs the options view open and walks away from it, so it can be called once after each
    // menuOptions or choose. The order matters: the label is measured before its view is left.
    MenuWords menuWords() {
        FixturePlay& menu = *play;
        MenuWords w{};
        w.label = letterHeightIn("/OptionsFbx/OptionsFbx Canvas/Options Back Button/Label");
        menu.press("Options Back Button");
        menu.press("Play Button");
        menu.wait(1);
        menu.tap("Lab Frame");  // a locked frame speaks
        menu.wait(0.6f);
        w.dialogue = letterHeightIn("/Dialogue Canvas/Dialogue Panel/Bubble");
        w.bubbleScale = menu.find("/Dialogue Canvas/Dialogue Panel/Bubble").transform().localScale().x;
        // Played directly, as the menu itself need not have a speaker: a sound with words is what
        // brings up the caption.
        game::AudioManager::audioManagerInstance.get()->Play("Ship Speaker 1 Before");
        menu.wait(0.3f);
        w.caption = letterHeightIn("/AudioManager/Caption Canvas/Caption Text");
        return w;
    }

    fs::path data = testsupport::freshDataFolder("access");
    std::unique_ptr<FixturePlay> play;
    eng::render::Font font;
    eng::render::PictureBook pictures;
};

TEST_F(Access, TheTextSizeGrowsMenusDialoguesAndCaptionsAtOnceAndAfterARestart) {
    menuOptions();
    EXPECT_TRUE(play->find("/OptionsFbx/Text Normal/Mark").activeInHierarchy()) << "a first launch reads at normal size";
    const MenuWords normal = menuWords();
    ASSERT_GT(normal.label, 0);
    ASSERT_GT(normal.dialogue, 0);
    ASSERT_GT(normal.caption, 0);

    choose("Text Large");
    EXPECT_TRUE(play->find("/OptionsFbx/Text Large/Mark").activeInHierarchy());
    EXPECT_FALSE(play->find("/OptionsFbx/Text Normal/Mark").activeInHierarchy());
    EXPECT_EQ(play->plays("Pickup Item"), 1);
    // No restart since the tap, so this shows the new size taking effect in the running menu.
    const MenuWords large = menuWords();
    EXPECT_GT(large.label, normal.label * 1.3f) << "the menu's words, in the same run";
    EXPECT_GT(large.dialogue, normal.dialogue * 1.2f);
    EXPECT_NEAR(large.bubbleScale, normal.bubbleScale * 1.4f, 0.01f) << "the bubble grows to hold them";
    EXPECT_GT(large.caption, normal.caption * 1.2f);
    // Still inside the screen.
    const eng::Rect bubble = play->find("/Dialogue Canvas/Dialogue Panel/Bubble").get<eng::UiRect>()->screenRect();
    // A bubble 1.4 times as large could run off the 1280 by 720 screen, so its left, right and
    // upper edges are checked.
    EXPECT_GE(bubble.min.x, 0);
    EXPECT_LE(bubble.max.x, 1280);
    EXPECT_LE(bubble.max.y, 720);

    menuOptions();  // a restart
    EXPECT_TRUE(play->find("/OptionsFbx/Text Large/Mark").activeInHierarchy());
    // Half a pixel of slack, as the size has to be the same one again, not merely larger than
    // normal.
    EXPECT_NEAR(menuWords().label, large.label, 0.5f);

    choose("Text Small");
    // Set against the normal height from the first run, so it also shows that small replaces the
    // stored large.
    EXPECT_LT(menuWords().label, normal.label * 0.9f);
}

TEST_F(Access, LeftHandedPutsTheBarAndThePanelOnTheOtherSideAndTakesTheEdgeSwipeThere) {
    // Starts the chapter and waits through its opening until the bar and the side panel are in
    // place. It replaces play, so it is called again after the hand is chosen.
    auto chapter = [&] {
        FixturePlay& lab = start(kContent, "Lab");
        lab.wait(3);
        lab.press("Start Button");
        lab.wait(8.5f);
        return &lab;
    };
    // Looks the object up through play at each call, so it stays valid across restarts. Half of
    // the 1280 pixel width, 640, divides left from right below.
    auto centreX = [&](const std::string& path) { return play->find(path).get<eng::UiRect>()->screenRect().center().x; };
    const std::string slot0 = "/Inventory Bar/Slots/Slot 0", slot7 = "/Inventory Bar/Slots/Slot 7";
    const std::string panel = "/Chapter UI/Chapter Buttons/Side Panel", menuButton = panel + "/Back Button";

    chapter();
    EXPECT_LT(centreX(slot0), 640) << "right-handed: the bar starts at the left";
    EXPECT_GT(centreX(menuButton), 640) << "and the panel is at the right";
    // Mirroring sends a centre x to 1280 - x: a slot centred at 100 would have to land at 1180.
    const float rightHanded0 = centreX(slot0);

    choose("Hand Left");
    EXPECT_TRUE(play->find("/OptionsFbx/Hand Left/Mark").activeInHierarchy());
    chapter();
    EXPECT_NEAR(centreX(slot0), 1280 - rightHanded0, 1) << "the bar mirrored: its first slot at the right";
    EXPECT_LT(centreX(slot7), centreX(slot0));
    EXPECT_LT(centreX(menuButton), 640) << "the side panel at the left";
    play->press("Back Button");  // still pressed where it is drawn
    play->wait(0.3f);
    EXPECT_TRUE(play->find("/Chapter UI/Chapter Buttons/Back Dim").activeInHierarchy());
    EXPECT_LT(centreX("/Chapter UI/Chapter Buttons/Back Panel/Yes Button"),
              centreX("/Chapter UI/Chapter Buttons/Back Panel/No Button"))
        << "a panel in the middle keeps its buttons' order";
    // The question is closed again so that the swipes below meet the plain room.
    play->press("/Chapter UI/Chapter Buttons/Back Panel/No Button");
    play->wait(0.3f);

    // The edge swipe is taken at the left edge; at the right one it turns the room.
    play->run("swipe right from-edge");
    play->run("expect field \"" + panel + "\" SlideUI.x 0");  // the right edge no longer slides the panel
    // SlideUI.x is 1 with the panel slid out and 0 with it in. For the left hand the directions
    // are mirrored too: a swipe left puts it away and a swipe right brings it back.
    play->run("swipe left from-left-edge");
    play->wait(1.1f);
    play->run("expect field \"" + panel + "\" SlideUI.x 1");
    EXPECT_LE(play->find(menuButton).get<eng::UiRect>()->screenRect().max.x, 1) << "slid out past the left edge";
    play->run("swipe right from-left-edge");
    play->wait(1.1f);
    play->run("expect field \"" + panel + "\" SlideUI.x 0");
    EXPECT_LT(centreX(menuButton), 640);
    EXPECT_GE(play->find(menuButton).get<eng::UiRect>()->screenRect().min.x, 0) << "back in, on screen";
}

TEST_F(Access, ReducedMotionShortensTheCameraFlightsAndStillsTheHintArrows) {
    // Wraps a runner expectation as a yes or no. runLine gives back an empty text when the line
    // holds, so a miss is no test failure, which the full motion pass relies on.
    auto holds = [](const char* line) { return [line](FixturePlay& p) { return p.runner->runLine(line).empty(); }; };
    struct Probe {
        const char* what;
        const char* before;  // played and let settle first
        const char* action;
        std::function<bool(FixturePlay&)> done;  // a quarter of a second later, with reduced motion only
    } probes[] = {
        {"a room change", "tap HouseOutsideToLiving ; wait 1", "tap HouseLivingToHallway",  // a zoom from 10 to 12
         [](FixturePlay& p) { return std::abs(p.get<eng::Camera>("/HallwayFbx/Rig/Camera").orthographicSize - 12) < 0.01f; }},
        {"a turn", "tap HouseOutsideToLiving ; wait 1", "swipe right",
         holds("expect rotation /LivingRoomFbx/Rig/Camera 0 90 0 within 0.5")},
        {"a close-up", "tap HouseOutsideToLiving ; wait 1", "tap Drawer", holds("expect value PlayerController.inFocus 1")},
        {"the way back", "tap HouseOutsideToLiving ; wait 1 ; tap Drawer ; wait 1", "pinch",
         holds("expect value PlayerController.inFocus 0")},
    };
    // Full motion has to come first: the choice is kept in the data folder and would hold for any
    // start after it.
    for (bool reduced : {false, true}) {
        if (reduced) choose("Motion Reduced");
        for (const Probe& p : probes) {
            FixturePlay& room = start(kChapterFixture, "Chapter");
            // The repeat of one lets several steps, parted by semicolons, be given as a single
            // line.
            room.run(std::string("repeat 1 ") + p.before);
            room.run(p.action);
            room.wait(0.25f);
            // Checked both ways: a move already done with full motion fails as well, since the
            // probe would then prove nothing about the option.
            EXPECT_EQ(p.done(room), reduced)
                << p.what << (reduced ? ": reduced motion is done by now" : ": full motion is still under way");
        }
        FixturePlay& props = start(kPropsFixture, "Props");
        // Start values beyond any real height, so the first sample replaces both.
        float lowest = 1e9f, highest = -1e9f;
        // Twelve samples over 1.2 s, because a single pair could catch a bobbing arrow twice at
        // the same height.
        for (int i = 0; i < 12; ++i) {
            props.wait(0.1f);
            const float y = props.find("/Arrow").transform().localPosition().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        if (reduced) EXPECT_FLOAT_EQ(highest, lowest) << "the hint arrow stands still";
        else EXPECT_GT(highest - lowest, 0.3f) << "the hint arrow bobs";
    }
    EXPECT_EQ(eng::settings::getInt("ReducedMotion"), 1) << "kept for the next start";
}

}  // namespace
