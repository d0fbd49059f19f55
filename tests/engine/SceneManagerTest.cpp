/*
 * Checks scene changes the way a running game meets them, by stepping a World and asking its
 * SceneManager for loads. SetUp brings in build index 0, the Menu scene, so each test starts from
 * a loaded scene. Behaviours placed in the scene files write their life cycle into a static
 * journal, and the engine's log is captured; the tests read the order of events from the first and
 * failures from the second. They cover a held load, a load asked for during an update, loads that
 * fail, and scenes that break the rules of their classes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Journals its life cycle; asked to, it loads a scene from inside its update.
struct LoadProbe : Behaviour {
    // Static, so the entries written in onDestroy can still be read when the object is gone. It is
    // shared by all tests in the process and has to be cleared in SetUp.
    static inline std::vector<std::string> journal;
    std::string label;
    std::string loadOnUpdate;
    EQ_FIELDS(LoadProbe, label, loadOnUpdate)

    void setUp() override { journal.push_back(label + ".setUp"); }
    void start() override { journal.push_back(label + ".start"); }
    void onDestroy() override { journal.push_back(label + ".onDestroy"); }
    void update() override {
        if (loadOnUpdate.empty()) return;
        // Passes a copy, so the request does not depend on a member that is cleared on the next
        // line and whose object the load is going to destroy.
        world().scenes().load(std::string(loadOnUpdate));
        // Without this, each later update would ask for the scene again.
        loadOnUpdate.clear();
        journal.push_back(object().name() + " carries on after asking");
    }
};

// A class with rules: it serves the tag "Lamp", needs its switch, offers SwitchOff.
struct RuledLamp : Behaviour {
    Ref<SceneObject> lightSwitch;
    EQ_FIELDS(RuledLamp, lightSwitch)
    static void describeRules(Rules<RuledLamp>& rules) {
        // An object tagged "Lamp" must then carry this component; the Rules scene has one, /Bare,
        // that does not.
        rules.servesTag("Lamp");
        // The last argument is the advice that ends the message, after "lacks
        // RuledLamp.lightSwitch;".
        rules.required("lightSwitch", &RuledLamp::lightSwitch, "point it at the lamp's switch");
    }
    // Does nothing when called. Only its declared name counts, as the near match for the misspelt
    // "SwitchOf" in the Rules scene.
    void SwitchOff() {}
    EQ_OPERATIONS(RuledLamp, SwitchOff)
};

class SceneManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool registered = [] {
            ClassRegistry::instance().addComponent<LoadProbe>();
            ClassRegistry::instance().addComponent<RuledLamp>();
            return true;
        }();
        (void)registered;
    }
    void SetUp() override {
        LoadProbe::journal.clear();
        log::clearCaptured();
        ASSERT_TRUE(world.scenes().useContent(EQ_SOURCE_DIR "/tests/engine/fixtures/scene-loading"));
        world.scenes().load(0);
        // load only files the request; the scene is swapped in while this frame runs.
        world.step(Time::kFixedStep);
        ASSERT_EQ(world.scenes().activeSceneName(), "Menu");
    }
    World world;
};

// Gives v.size() for an entry that is not there. Such an entry thus compares as later than every
// real one, and comparing with size() tests for absence.
std::size_t indexOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), s) - v.begin());
}

}  // namespace

TEST_F(SceneManagerTest, HeldActivationReportsProgressThenSwapsScenes) {
    SceneObject& curtain = world.create("Curtain");
    curtain.add<LoadProbe>().label = "kept";
    world.keepAcrossLoads(curtain);

    auto op = world.scenes().loadAsync("Hall");
    // Must be set before the first step, or the load could finish before it is held.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int frame = 0; frame < 10; ++frame) {
        world.step(Time::kFixedStep);
        progress.push_back(op->progress());
    }
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(std::find(progress.begin(), progress.end(), 0.9f) - progress.begin(), 5) << "0.9 within a few frames";
    // Exact equality is meant: progress stops at 0.9f itself and stays there until activation is
    // allowed.
    EXPECT_EQ(progress.back(), 0.9f) << "and held there";
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(world.findByName("MenuRoot"), nullptr) << "the old scene stays while activation is held";
    EXPECT_EQ(world.findByName("A"), nullptr);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 0);

    // Drops what was noted up to here, so that the old scene's onDestroy can be expected at index
    // 0 after the swap.
    LoadProbe::journal.clear();
    op->allowSceneActivation = true;
    world.step(Time::kFixedStep);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
    EXPECT_EQ(world.scenes().activeSceneName(), "Hall");
    EXPECT_EQ(world.findByName("MenuRoot"), nullptr);
    EXPECT_EQ(world.findByName("Curtain"), &curtain);
    // An index equal to the size means the entry is absent: the kept curtain was not destroyed
    // with its scene.
    EXPECT_EQ(indexOf(LoadProbe::journal, "kept.onDestroy"), LoadProbe::journal.size());

    // One more frame, after which the new behaviours must have noted their start as well as their
    // setUp.
    world.step(Time::kFixedStep);
    const auto& j = LoadProbe::journal;
    EXPECT_EQ(indexOf(j, "menu.onDestroy"), 0u) << "the old scene goes first";
    // A single setUp that never happened makes the maximum j.size(), which the assertion below
    // refuses. The minimum over the starts reaches j.size() only if none of the four started.
    const std::size_t lastSetUp =
        std::max({indexOf(j, "a.setUp"), indexOf(j, "a1.setUp"), indexOf(j, "b.setUp"), indexOf(j, "c.setUp")});
    const std::size_t firstStart =
        std::min({indexOf(j, "a.start"), indexOf(j, "a1.start"), indexOf(j, "b.start"), indexOf(j, "c.start")});
    ASSERT_LT(lastSetUp, j.size());
    ASSERT_LT(firstStart, j.size());
    EXPECT_LT(lastSetUp, firstStart) << "every behaviour is set up before any starts";
    EXPECT_EQ(world.findByName("A1")->sceneIndex(), 1);
}

TEST_F(SceneManagerTest, ALoadAskedForInsideABehaviourWaitsForTheFrameToReachIt) {
    world.findByName("MenuRoot")->get<LoadProbe>()->loadOnUpdate = "Hall";
    // One step covers it all: the update asks, carries on to its end, and later in the same frame
    // the Menu is destroyed and Hall takes its place.
    world.step(Time::kFixedStep);
    const auto& j = LoadProbe::journal;
    EXPECT_LT(indexOf(j, "MenuRoot carries on after asking"), indexOf(j, "menu.onDestroy"));
    EXPECT_EQ(world.scenes().activeSceneName(), "Hall") << "a plain load finishes in the same frame";
    EXPECT_NE(world.findByName("C"), nullptr);
}

TEST_F(SceneManagerTest, ScenesThatCannotLoadChangeNothing) {
    struct Case {
        // A plain function pointer, to which lambdas without captures convert; this lets one table
        // mix loads by name and by index.
        std::shared_ptr<SceneLoadOperation> (*ask)(SceneManager&);
        // Only the start of the message. The last case stops after "column " and so leaves the
        // number open.
        const char* error;
    };
    const Case cases[] = {
        {[](SceneManager& s) { return s.loadAsync("Nope"); }, R"(No scene named "Nope" in the build list)"},
        {[](SceneManager& s) { return s.loadAsync(7); }, "No scene at build index 7 (the build list has 5)"},
        {[](SceneManager& s) { return s.loadAsync(-1); }, "No scene at build index -1 (the build list has 5)"},
        {[](SceneManager& s) { return s.loadAsync("Broken"); },
         "scene-loading/scenes/Broken.json: syntax error at line 1"},
        {[](SceneManager& s) { return s.loadAsync("Overflow"); },
         "scene-loading/scenes/Overflow.json: /objects/0/position/1: the number 1e309 is out of range (line 1, column "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        log::clearCaptured();
        // A load that cannot work still returns an operation, and that operation becomes done, so
        // code waiting on isDone does not wait forever.
        auto op = c.ask(world.scenes());
        world.step(Time::kFixedStep);
        EXPECT_TRUE(op->isDone());
        ASSERT_EQ(log::captured().size(), 1u);
        EXPECT_EQ(log::captured()[0].level, LogLevel::Error);
        EXPECT_TRUE(log::captured()[0].text.starts_with(c.error)) << log::captured()[0].text;
        EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
        EXPECT_NE(world.findByName("MenuRoot"), nullptr);
    }
    log::clearCaptured();
    // No step follows: a plain load with an unknown name has to log its error during the call.
    world.scenes().load("Nope");
    EXPECT_TRUE(log::contains(R"(No scene named "Nope" in the build list)", LogLevel::Error));
}

// A load holds the objects to their classes' rules with the messages eq_validate
// prints, and uses the scene as it is.
TEST_F(SceneManagerTest, ALoadReportsEveryBrokenRuleAndGoesOn) {
    log::clearCaptured();
    world.scenes().load("Rules");
    world.step(Time::kFixedStep);
    ASSERT_EQ(world.scenes().activeSceneName(), "Rules");
    const std::string file = "scene-loading/scenes/Rules.json: ";
    // Each message is looked up on its own, so all three rules must be reported by one load, not
    // just the first one broken.
    for (const std::string& message : {
             file + "/Bare: lacks a RuledLamp; it is tagged \"Lamp\": add the component or change the tag",
             file + "/Lamp: lacks RuledLamp.lightSwitch; point it at the lamp's switch",
             file + "/Button: Button.onClick: no behaviour on \"/Lamp\" declares an operation \"SwitchOf\" (did you "
                    "mean \"SwitchOff\"?); it offers SwitchOff",
         })
        EXPECT_TRUE(log::contains(message, LogLevel::Error)) << message;
    EXPECT_NE(world.findByPath("/Lamp"), nullptr);
}
