// Dialogue panels, tap triggers, story pages and the tutorial start, played
// through the runner on a small room (fixtures/scenes/Story.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Host.h"
#include "Runner.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/InventoryInstruct.h"
#include "game/story/Dialogue.h"
#include "game/story/DialogueDeactive.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace {

// Stand-ins for the puzzles that show a dialogue or retire a trigger when solved.
struct ShowOnTap : eng::Behaviour {
    int dialogue = 0;
    int character = -1;  // -1: leave it to the operation's default
    EQ_FIELDS(ShowOnTap, dialogue, character)
    void onTapReleased() override {
        // Calls without the second argument so that the default character of showDialogue itself
        // is tested, not a copy of its value here.
        if (character < 0) game::showDialogue(dialogue);
        else game::showDialogue(dialogue, character);
    }
};

struct RetireOnTap : eng::Behaviour {
    int trigger = 0;
    EQ_FIELDS(RetireOnTap, trigger)
    void onTapReleased() override { game::retireDialogueTrigger(trigger); }
};

const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/story/fixtures";

// The static initialiser runs once per process, so the fixture and the separate registration test
// can both call this without adding the classes twice.
void registerStandIns() {
    static bool registered = [] {
        eng::ClassRegistry::instance().addComponent<ShowOnTap>();
        eng::ClassRegistry::instance().addComponent<RetireOnTap>();
        return true;
    }();
    (void)registered;
}

// Class-wide values and captured log lines outlive a game. Without this, a dialogue flag or a
// warning from one test would be seen by the next.
void resetClassValues() {
    eng::ClassValues::instance().resetAll();
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Story : testing::Test {
    static void SetUpTestSuite() { registerStandIns(); }
    void SetUp() override {
        resetClassValues();
        // The tutorial's key is removed before the game starts, so a value stored by an earlier
        // run cannot decide whether the tutorial opens.
        eng::settings::deleteKey(game::InventoryInstruct::kSettingsKey);
        ASSERT_TRUE(game.start());
    }

    // runLine answers with an empty string when the line held, otherwise with the reason. The
    // ASSERT leaves only this helper, so the test goes on after a failed line.
    void run(const std::string& line) { ASSERT_EQ(runner.runLine(line), "") << line << "\n" << trace.str(); }
    // The result is used unchecked, so the name must exist in the scene. Objects that are switched
    // off are found too, which the activeSelf checks rely on.
    eng::SceneObject& find(const char* name) { return *game.world().findByName(name); }
    eng::Image& bubble() { return *find("Bubble").get<eng::Image>(); }
    eng::Image& portrait() { return *find("Portrait").get<eng::Image>(); }
    float bubbleScale() { return find("Bubble").transform().localScale().x; }
    float portraitAlpha() { return portrait().color.a; }
    float backdropAlpha() { return find("Backdrop").get<eng::Image>()->color.a; }
    // Both panels fully up, or both fully away.
    void expectShown(bool shown, const std::string& when) {
        // 12 is the bubble's full scale, not 1. The small tolerance allows for rounding at the end
        // of the animation.
        EXPECT_NEAR(bubbleScale(), shown ? 12 : 0, 1e-3) << when;
        EXPECT_NEAR(portraitAlpha(), shown ? 1 : 0, 1e-3) << when;
        EXPECT_NEAR(backdropAlpha(), shown ? 1 : 0, 1e-3) << when;
    }
    bool logged(const std::string& part, eng::LogLevel level) {
        for (const auto& l : eng::log::captured())
            if (l.level == level && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse. The runner is given both the game
    // and the trace, so it has to come last.
    host::Host game{host::HostOptions{kFixtures, testing::TempDir() + "story-data", "", 1280, 720, 160}};
    std::ostringstream trace;
    runner::Runner runner{game, trace};
};

TEST_F(Story, ADialogueGrowsHoldsThreeSecondsAndGoes) {
    run("wait 0.2");
    expectShown(false, "hidden once set up");
    EXPECT_TRUE(bubble().enabled) << "set-up makes sure the bubble can be drawn";

    run("tap \"Show 5 With 2\"");
    // The pictures are set during the tap itself, so they can be checked before any time passes;
    // only the growing needs the wait.
    EXPECT_EQ(bubble().picture, "Speech 5");
    EXPECT_EQ(portrait().picture, "Face 2");
    run("wait 0.6");
    expectShown(true, "after growing");
    run("wait 2.3");  // 2.9 s since the tap
    expectShown(true, "still held");
    run("wait 0.7");  // 3.6 s
    expectShown(false, "gone after three seconds and the shrink");

    run("tap \"Show 4\"");
    EXPECT_EQ(bubble().picture, "Speech 4");
    EXPECT_EQ(portrait().picture, "Face 3") << "character 3 unless one is named";
}

TEST_F(Story, ALaterShowTakesOverTheImagesButTheFirstStillClosesOnTime) {
    run("tap \"Show 5 With 2\"");
    run("wait 2");
    run("tap \"Show 4\"");
    EXPECT_EQ(bubble().picture, "Speech 4");
    EXPECT_EQ(portrait().picture, "Face 3");
    // The second show began at 2 s and by itself would hold until 5 s. Panels gone at 3.6 s can
    // only be the work of the first show's close.
    run("wait 1.6");  // 3.6 s after the first show
    expectShown(false, "the first show's close, started later, decides");
}

TEST_F(Story, AMissingPictureIsReportedAndNothingShows) {
    run("tap \"Show 9\"");
    // A second is longer than the growing takes, so a scale of zero means nothing was shown, not
    // that it has yet to grow.
    run("wait 1");
    EXPECT_TRUE(logged("UIDialogue on '/Canvas/Dialogue Panel' has no dialogue picture 9", eng::LogLevel::Error));
    EXPECT_NEAR(bubbleScale(), 0, 1e-3);
}

TEST_F(Story, TapTriggersSpeakOnceOrOnEveryTap) {
    struct Case {
        const char* trigger;
        const char* picture;     // shown after the tap; null: the trigger says nothing
        const char* face;
        const char* laterTap;    // the runner's reply to a tap once the first has ended
    };
    const Case cases[] = {
        {"Talker", "Speech 5", "Face 1", ""},
        {"One Shot", "Speech 2", "Face 4", "/One Shot has no enabled collider to tap"},
        {"Odd", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        // The rows share the same panels, so the pictures are cleared to make sure that what is
        // seen next was set by this tap.
        bubble().picture.clear();
        portrait().picture.clear();
        const std::string tap = std::string("tap \"") + c.trigger + "\"";
        run(tap);
        // The flag goes up with the tap, before the panels appear, so other triggers are held off
        // during the short delay as well.
        EXPECT_EQ(game::PlayerController::inDialogue, c.picture ? 1 : 0);
        EXPECT_EQ(bubble().picture, "") << "the panels wait a tenth of a second";
        run("wait 0.2");
        EXPECT_EQ(bubble().picture, c.picture ? c.picture : "");
        EXPECT_EQ(portrait().picture, c.face ? c.face : "");
        if (c.picture) {
            run("wait 0.8");
            // This is 1 s after the first tap. Talker accepts the tap but must stay silent, while
            // One Shot can no longer be tapped at all.
            ASSERT_EQ(runner.runLine(tap), c.laterTap) << "a second tap within three seconds";
            run("wait 2.1");  // 3.1 s after the first tap
            // Had the second tap restarted the dialogue at 1 s, the flag would stay up until about
            // 4 s. Zero at 3.1 s shows it did not.
            EXPECT_EQ(game::PlayerController::inDialogue, 0);
            run("wait 0.6");
            expectShown(false, "the second tap showed nothing");
        }
        bubble().picture.clear();
        EXPECT_EQ(runner.runLine(tap), c.laterTap) << "a tap once the dialogue is over";
        run("wait 0.2");
        // Only a row with a picture and an empty laterTap speaks again. That is Talker; One Shot
        // refuses the tap and Odd has nothing to say.
        EXPECT_EQ(bubble().picture, std::string(c.picture && !*c.laterTap ? c.picture : "")) << "speaks again";
        // Lets a dialogue that Talker reopened close fully, 3.7 s after its tap, before the next
        // row uses the panels.
        run("wait 3.5");
    }
}

TEST_F(Story, ATriggerRetiredWhileItsDialogueShows) {
    run("tap Talker");
    run("wait 1");
    run("tap \"Retire 4\"");
    EXPECT_FALSE(find("Talker").activeSelf()) << "element 4 is switched off mid-dialogue";
    expectShown(true, "the dialogue it started plays on");
    EXPECT_EQ(game::PlayerController::inDialogue, 0) << "a retired trigger holds the others off no longer";
    // 1 s before the retirement and 2.7 s after it make 3.7 s since the tap, past the three-second
    // hold and the shrink. The close therefore does not depend on the trigger still being active.
    run("wait 2.7");
    expectShown(false, "and closes on time");

    run("tap \"One Shot\"");
    run("wait 0.2");
    EXPECT_EQ(bubble().picture, "Speech 2") << "another trigger speaks";

    // Cleared so that the error found below comes from this tap. A number with no trigger is
    // reported and leaves the other triggers as they were.
    eng::log::clearCaptured();
    run("tap \"Retire 8\"");
    EXPECT_TRUE(logged("DialogueDeactive on '/Triggers' has no dialogue trigger 8", eng::LogLevel::Error));
    EXPECT_TRUE(find("One Shot").activeSelf());
}

TEST_F(Story, StoryPagesAreDismissedOneByOne) {
    // Calls runLine directly because the press is expected to be refused, which run would count as
    // a failure.
    EXPECT_NE(runner.runLine("press \"Page 1\""), "") << "the top page covers it";
    run("press \"Page 2\"");
    EXPECT_FALSE(find("Page 2").activeSelf());
    EXPECT_TRUE(find("Page 1").activeSelf());
    run("expect sound \"Pickup Item\"");
    // Without clearing, the sound of the first page would still satisfy the check for the second.
    game.world().audio().clearEvents();
    run("press \"Page 1\"");
    EXPECT_FALSE(find("Page 1").activeSelf());
    run("expect sound \"Pickup Item\"");
}

TEST_F(Story, TheInventoryTutorialOpensAtStart) {
    // Nothing is waited for here: the panels must already be in this state when the game's start
    // returns.
    EXPECT_EQ(game::InventoryInstruct::num, 1);
    EXPECT_TRUE(find("First Panel").activeSelf());
    EXPECT_TRUE(find("Tutorial Button").activeSelf());
    EXPECT_FALSE(find("Second Panel").activeSelf());
}

TEST(StoryRegistration, ASecondPanelOrTriggerListWarnsAndTheFirstStays) {
    registerStandIns();
    // This test has no fixture, so it resets by hand, and before the start, because the warnings
    // it looks for are logged while the scene starts.
    resetClassValues();
    host::Host game{host::HostOptions{kFixtures, testing::TempDir() + "story-data", "Doubles", 1280, 720, 160}};
    ASSERT_TRUE(game.start());
    for (const char* text : {"More than one instance of UIDialogueinstance found!",
                             "More than one instance of UICharacterinstance found!",
                             "More than one instance of DialogueDeactiveInstance found!"})
        EXPECT_TRUE(eng::log::contains(text, eng::LogLevel::Warning)) << text;
    // Compares addresses, so each shared instance must sit on this very object; an equal component
    // on the second one would not pass.
    eng::SceneObject* first = game.world().findByName("Panels 1");
    EXPECT_EQ(&game::UIDialogue::UIDialogueinstance.get()->object(), first);
    EXPECT_EQ(&game::UICharacter::UICharacterinstance.get()->object(), first);
    EXPECT_EQ(&game::DialogueDeactive::DialogueDeactiveInstance.get()->object(), first);
}

}  // namespace
