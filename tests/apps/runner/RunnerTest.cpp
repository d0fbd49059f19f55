// The headless runner plays the test room through its real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Host.h"
#include "FixtureClasses.h"
#include "Runner.h"
#include "ShellRun.h"
#include "TestFolders.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace {

// Keeps the touches of every frame, to check the gestures the runner makes.
struct TouchJournal : eng::Behaviour {
    EQ_FIELDS(TouchJournal)
    std::vector<std::vector<eng::Touch>> frames;
    // Every world update adds one entry, so the number of entries is the number of updates a
    // gesture took. The front is its first frame and the back its last. The tests clear the list
    // before a gesture to keep it to that one.
    void update() override { frames.push_back(world().input().touches()); }
};

// The path is absolute through EQ_SOURCE_DIR, so the tests find the room and its scripts from
// whatever folder they are started in.
const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/apps/runner/fixtures";

// GoogleTest builds a new fixture object for each test, so each one plays its own freshly started
// room. What it doesn't renew is the process-wide state: the class registry, the static counters
// and the captured log.
struct RunnerPlay : testing::Test {
    static void SetUpTestSuite() {
        // The suite's setup can run again in the same process, as with --gtest_repeat, and a
        // second addComponent of the same class would be refused. The static's initialiser runs
        // once, and before the first SetUp, so the classes are known by the time game.start()
        // loads a room that names them.
        static bool registered = [] {
            auto& r = eng::ClassRegistry::instance();
            fixture::registerFixtureClasses(r);
            r.addComponent<TouchJournal>();
            return true;
        }();
        (void)registered;
    }
    void SetUp() override {
        // The counters are statics of the classes and outlive the room. Without the reset, a tap
        // in one test would break "LiftOnTap.taps is 0" in the next, with the outcome depending on
        // the order of the tests.
        fixture::LiftOnTap::taps = 0;
        fixture::CountEntries::entries = 0;
        fixture::FollowDrag::drops = 0;
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test plays a
        // room that didn't start.
        ASSERT_TRUE(game.start());
    }
    // A file that cannot be opened gives an empty string and no error, so a wrong name shows only
    // in what the caller checks afterwards.
    std::string readFixture(const char* name) {
        std::ifstream in(kFixtures / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The order of these three members matters: runner is built from game and trace, so both must
    // be declared before it, and they are destroyed after it. The gesture test divides pixels by
    // the width given here, 1280, so the two must change together.
    host::Host game{host::HostOptions{kFixtures, testsupport::freshDataFolder("runner"), "", 1280, 720, 160}};
    std::ostringstream trace;
    runner::Runner runner{game, trace};
};

}  // namespace

TEST_F(RunnerPlay, WalkthroughTapsWaitsAndChecksTheEffects) {
    // The trace is printed when the script fails, because it names the failing line and the
    // reason, which the returned bool cannot.
    EXPECT_TRUE(runner.run(readFixture("walkthrough.run"), "walkthrough.run")) << trace.str();
    EXPECT_NE(trace.str().find("tap Box at ("), std::string::npos) << "the trace names the tap point";
}

TEST_F(RunnerPlay, FailuresSayWhy) {
    struct Case {
        const char* line;
        const char* says;
    };
    // The rows share one room and run in order, so none may change what a later one reads: taps
    // has to stay 0 and Box at (-2, 0, 0). Some numbers: the frame limit 5184000 is 86400 seconds
    // of 60 frames, and (-2, 0.5, 0) is 0.5 from Box, which "within 0.4" refuses. In the first
    // repeat row the first action passes and the second fails, still in round 1 of 2.
    const Case cases[] = {
        {"tap Hidden", "/Hidden cannot be hit from the current view: /Wall is in the way"},
        {"tap Nothing", "no object named Nothing"},
        {"tap Lamp", "/Lamp has no enabled collider to tap"},
        {"expect inactive Box", "/Box is active"},
        {"expect value LiftOnTap.taps 7", "LiftOnTap.taps is 0"},
        {"expect value Nobody.value 1", "no class-wide value Nobody.value"},
        {"expect sound \"Box Tap\"", "no sound \"Box Tap\" played"},
        {"expect log \"never said\"", "no log line \"never said\""},
        {"expect scene Lab", "the scene is Room"},
        {"press Box", "/Box is not an interface button"},
        {"dance", "unknown action \"dance\""},
        {"wait soon", "usage: wait SECONDS (0 to 86400)"},
        {"wait 1e12", "usage: wait SECONDS (0 to 86400)"},
        {"frames nan", "usage: frames COUNT (0 to 5184000)"},
        {"repeat 2 expect value LiftOnTap.taps 0 ; expect value LiftOnTap.taps 1", "repeat 1 of 2: LiftOnTap.taps is 0"},
        {"repeat 0 pinch", "usage: repeat COUNT ACTION... (COUNT 1 to 10000)"},
        {"repeat 1.5 pinch", "usage: repeat COUNT ACTION... (COUNT 1 to 10000)"},
        {"drag Box", "usage: drag FROM TO [SECONDS] (an object or a pixel X,Y each; up to 60 s)"},
        {"drag Hidden 10,10", "/Hidden cannot be hit from the current view: /Wall is in the way"},
        {"drag Box Nowhere", "no object named Nowhere"},
        {"expect position Box 0 0 0", "/Box is at (-2, 0, 0), 2 from (0, 0, 0)"},
        {"expect position Box -2 0.5 0 within 0.4", "/Box is at (-2, 0, 0), 0.5 from (-2, 0.5, 0)"},
        {"expect position Box -2 0", "usage: expect position NAME X Y Z [within DISTANCE]"},
        {"expect rotation Tile 0 0 0", "/Tile is turned to (0, 0, 45), 45 degrees from (0, 0, 0)"},
        {"expect rotation Tile 0 0 45 around 1", "usage: expect rotation NAME X Y Z [within DEGREES]"},
        {"expect field Box LiftOnTap.lift 2", "/Box: LiftOnTap.lift is 3"},
        {"expect field Box BoxCollider.size 1,1,2", "/Box: BoxCollider.size is 1,1,1"},
        {"expect field Box LiftOnTap.height 3", "LiftOnTap has no field \"height\""},
        {"expect field Box Nobody.lift 3", "no component class Nobody"},
        {"expect field Lamp LiftOnTap.lift 3", "/Lamp has no LiftOnTap"},
        {"expect renderer off Wall", "/Wall's renderer is on"},
        {"expect collider on Lamp", "/Lamp has no collider"},
        {"expect renderer dim Wall", "usage: expect renderer on|off NAME"},
        {"expect light Box \"#ffffff\"", "/Box has no Light"},
        {"expect light Lamp 1,0,0", "/Lamp's light is (1, 1, 1, 1), not (1, 0, 0, 1)"},
        {"expect light Lamp \"#ff0000\" within 0.5", "/Lamp's light is (1, 1, 1, 1), not (1, 0, 0, 1)"},
        {"expect light Lamp red", "usage: expect light NAME COLOUR [within T] (#rrggbb, #rrggbbaa, r,g,b or r,g,b,a)"},
    };
    // runLine returns the reason for a failure and an empty string for success, so a row that
    // unexpectedly passes shows up here as "".
    for (const Case& c : cases) EXPECT_EQ(runner.runLine(c.line), c.says) << c.line;
    // This has to follow the table, whose rows need Box switched on. Only the object is switched
    // off, yet its collider and renderer must be reported as off too.
    game.world().findByName("Box")->setActive(false);
    EXPECT_EQ(runner.runLine("tap Box"), "/Box is switched off");
    EXPECT_EQ(runner.runLine("expect collider on Box"), "/Box's collider is off");
    EXPECT_EQ(runner.runLine("expect renderer on Box"), "/Box's renderer is off");
}

TEST_F(RunnerPlay, AFailedLineStopsTheScriptAndIsReportedWithItsPlace) {
    EXPECT_FALSE(runner.run("expect scene Room\n## The hidden crate\ntap Hidden\ntap Box\n", "story.run"));
    EXPECT_NE(trace.str().find("story.run:3: tap Hidden    (in \"The hidden crate\")"), std::string::npos) << trace.str();
    EXPECT_EQ(fixture::LiftOnTap::taps, 0) << "nothing after the failure ran";
}

TEST_F(RunnerPlay, AnIncludedScriptPlaysInPlaceWithPathsFromItsOwnFolder) {
    // The script's text is passed in directly; this path serves as its name in reports and sets
    // the folder its includes start from.
    const std::string whole = (kFixtures / "include/whole.run").string();
    // parts/crate.run includes crate-check.run from parts/, not from here.
    EXPECT_TRUE(runner.run("expect scene Room\ninclude parts/crate.run\nexpect value LiftOnTap.taps 1\n", whole))
        << trace.str();
    // The count stays at 1 for the rest of the test, since the room is not restarted between
    // scripts. The check after the failed include relies on that: its "tap Box" would make it 2.
    EXPECT_EQ(fixture::LiftOnTap::taps, 1);

    // A failure inside is reported at its own line, then where it was included.
    EXPECT_FALSE(runner.run("include parts/lamp.run\ntap Box\n", whole));
    // The include path is resolved before it is reported, so the trace shows the included file's
    // full path and its own line number, 3, not a line of the outer script.
    const std::string lamp = (kFixtures / "include/parts/lamp.run").string();
    EXPECT_NE(trace.str().find(lamp + ":3: expect active Lamp    (in \"The lamp\")"), std::string::npos) << trace.str();
    EXPECT_NE(trace.str().find(whole + ":1: include parts/lamp.run\n  FAILED: in the script included here"),
              std::string::npos)
        << trace.str();
    EXPECT_EQ(fixture::LiftOnTap::taps, 1) << "nothing after the failed include ran";

    struct Case {
        const char* script;
        const char* says;
    };
    const std::string loop = (kFixtures / "include/loop.run").string();
    // The first row gives only the start of the message, because the path that follows depends on
    // where the sources lie.
    const Case cases[] = {
        {"include parts/none.run", "cannot read "},
        {"include", "usage: include FILE (a path from this script's folder)"},
        {"include loop.run", "includes nest deeper than 8 (does a script include itself?)"},
    };
    for (const Case& c : cases) {
        // The trace keeps growing from run to run. Unless it is emptied, a message left by an
        // earlier script could satisfy the search below.
        trace.str("");
        EXPECT_FALSE(runner.run(c.script, whole)) << c.script;
        EXPECT_NE(trace.str().find(std::string("FAILED: ") + c.says), std::string::npos) << c.script << "\n" << trace.str();
    }
    // The same file can be included from a script, but a single line passed to runLine belongs to
    // no file, so there is no folder to resolve the path against.
    EXPECT_EQ(runner.runLine("include parts/lamp.run"), "include works in a script file, whose folder its path starts from");
}

TEST_F(RunnerPlay, GesturesArriveAsTouchesAPlayerWouldMake) {
    // The journal needs an object in the room to be updated with it, and Gate serves as one. The
    // reference stays usable only while that component exists.
    auto& journal = game.world().findByName("Gate")->add<TouchJournal>();
    const float width = 1280;
    struct Gesture {
        const char* line;
        int fingers;
        float fromX, toX;  // first finger, in screen widths
    };
    // The plain swipes cross 0.4 of the width, 512 of 1280 pixels. The from-edge ones are shorter
    // and stay in the right fifth of the screen: 0.82 to 0.97 is 192 pixels. For the pinch only
    // the first finger's path is listed; the second is checked through the distance between the
    // two.
    const Gesture gestures[] = {
        {"swipe right", 1, 0.3f, 0.7f},
        {"swipe left", 1, 0.7f, 0.3f},
        {"swipe right from-edge", 1, 0.82f, 0.97f},
        {"swipe left from-edge", 1, 0.98f, 0.85f},
        {"pinch", 2, 0.2f, 0.4f},
    };
    for (const Gesture& g : gestures) {
        journal.frames.clear();
        ASSERT_EQ(runner.runLine(g.line), "");
        // front() and back() on an empty vector are undefined, so this has to stop the test rather
        // than merely record a failure. The size check further down protects first[0] and first[1]
        // in the same way.
        ASSERT_FALSE(journal.frames.empty());
        const auto& first = journal.frames.front();
        const auto& last = journal.frames.back();
        ASSERT_EQ(first.size(), static_cast<std::size_t>(g.fingers)) << g.line;
        EXPECT_EQ(first[0].phase, eng::TouchPhase::Began) << g.line;
        // The runner has to return straight after the frame in which the finger lifts. With an
        // idle frame behind it, the last entry would hold no touch to look at.
        EXPECT_EQ(last[0].phase, eng::TouchPhase::Ended) << g.line;
        // The tolerance is a share of the width: 0.002 of 1280 is about 2.6 pixels.
        EXPECT_NEAR(first[0].position.x / width, g.fromX, 0.002) << g.line;
        EXPECT_NEAR(last[0].position.x / width, g.toX, 0.002) << g.line;
        // The time runs between frames, so n entries span n - 1 steps.
        EXPECT_LT(static_cast<float>(journal.frames.size() - 1) * eng::Time::kFixedStep, 0.5f)
            << g.line << " is quick enough to count as a swipe";
        if (g.fingers == 2) {
            float before = (first[1].position - first[0].position).length();
            float after = (last[1].position - last[0].position).length();
            EXPECT_LT(after, before) << "the fingers close in";
        }
    }
    // A drag takes as long as it is told, one finger from pixel to pixel.
    journal.frames.clear();
    ASSERT_EQ(runner.runLine("drag 100,300 900,500 1.5"), "");
    // At 60 steps a second, 1.5 seconds are 90 steps. With the frame that puts the finger down and
    // the one that lifts it, that makes 92.
    ASSERT_EQ(journal.frames.size(), 92u);
    EXPECT_EQ(journal.frames.front().size(), 1u);
    EXPECT_EQ(journal.frames.front()[0].position, (eng::Vec2{100, 300}));
    // Entry 0 is the start and entry 90 the end of the movement, so entry 45 is the middle: x =
    // 100 + 800 / 2 = 500 and y = 300 + 200 / 2 = 400.
    EXPECT_EQ(journal.frames[45][0].position, (eng::Vec2{500, 400})) << "half way at half time";
    EXPECT_EQ(journal.frames.back()[0].position, (eng::Vec2{900, 500}));
    EXPECT_EQ(journal.frames.back()[0].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(runner.runLine("drag 1,2 3,4 61"), "usage: drag FROM TO [SECONDS] (an object or a pixel X,Y each; up to 60 s)");
}

// A scripted run keeps off the player's data folder: with no temporary folder
// to make its own in, it stops with the reason instead of falling back to it.
TEST(RunnerProgram, WithoutATemporaryFolderItStopsAndTouchesNoPlayerData) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the wasm build has no shell to run the program from";
#endif
    // This folder stands in for both HOME and XDG_DATA_HOME, so a fallback to either one would
    // leave something in it.
    const std::filesystem::path player = testsupport::freshDataFolder("player");
    struct Case {
        const char* what;
        std::string tmpdir;
        std::string says;
    };
    // The two rows fail at different steps: the first path was never created, while /proc exists
    // but takes no new folder. Each message stops at the bracket, leaving the wording of the
    // reason open.
    const Case cases[] = {
        {"missing", (player / "no-such-folder").string(), "eq_run: no temporary folder ("},
        {"not writable", "/proc", "eq_run: cannot make a folder in /proc ("},  // refused even to root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The variables are set through env, so they reach only the started program and not this
        // test process. The single quotes keep paths with spaces whole.
        const auto run = testsupport::runShell("env HOME='" + player.string() + "' XDG_DATA_HOME='" + player.string() +
                                               "' TMPDIR='" + c.tmpdir + "' '" + EQ_RUN + "' --content '" +
                                               kFixtures.string() + "' '" + (kFixtures / "walkthrough.run").string() + "'");
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_TRUE(run.out.starts_with(c.says)) << run.out;
        // The missing temporary folder of the first row would lie inside this one, so the check
        // also shows that the program didn't create it.
        EXPECT_TRUE(std::filesystem::is_empty(player)) << "the player's folder stays as it was";
    }
}

TEST_F(RunnerPlay, ADragIsOneFingerMovingForLongerThanASwipe) {
    auto& journal = game.world().findByName("Gate")->add<TouchJournal>();
    ASSERT_EQ(runner.runLine("drag 100,100 460,220"), "");
    ASSERT_FALSE(journal.frames.empty());
    // One touch in every frame means no second finger and no gap in the drag, and it makes the [0]
    // accesses below valid.
    for (const auto& frame : journal.frames) ASSERT_EQ(frame.size(), 1u);
    const eng::Touch& first = journal.frames.front()[0];
    const eng::Touch& last = journal.frames.back()[0];
    EXPECT_EQ(first.phase, eng::TouchPhase::Began);
    EXPECT_EQ(first.position, (eng::Vec2{100, 100}));
    EXPECT_EQ(last.phase, eng::TouchPhase::Ended);
    EXPECT_EQ(last.position, (eng::Vec2{460, 220}));
    // The counterpart of the limit in the gesture test: a swipe must stay under 0.5 seconds, and a
    // drag given no time of its own must last longer.
    EXPECT_GT(static_cast<float>(journal.frames.size() - 1) * eng::Time::kFixedStep, 0.5f)
        << "too slow for a swipe, so the room never turns";
}

// --screen plays on a screen of the size given, so the taps it reports are
// pixels of that screen; a size it cannot use is refused, not played on 1280x720.
TEST(RunnerProgram, PlaysOnTheScreenGivenAndRefusesOneItCannotUse) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the wasm build has no shell to run the program from";
#endif
    const std::filesystem::path folder = testsupport::freshDataFolder("screen");
    const std::filesystem::path script = folder / "tap.run";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program reads it.
    std::ofstream(script) << "tap Box\n";
    struct Case {
        const char* screen;
        int exitCode;
        std::string says;
    };
    // Halving both sides of the screen halves the tap point: (496, 360) becomes (248, 180). The
    // refused rows lack the number after the @, have a zero in the size or in that number, or
    // carry text behind it.
    const Case cases[] = {
        {"", 0, "tap Box at (496, 360)"},
        {"--screen 640x360@48", 0, "tap Box at (248, 180)"},
        {"--screen 640x360", 2, "usage: eq_run"},
        {"--screen 0x360@48", 2, "usage: eq_run"},
        {"--screen 640x360@0", 2, "usage: eq_run"},
        {"--screen 640x360@48dpi", 2, "usage: eq_run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The option is left unquoted on purpose: the shell must split it into two arguments, and
        // the empty one of the first row must vanish rather than arrive as an empty argument.
        const auto run = testsupport::runShell(std::string("'") + EQ_RUN + "' --content '" + kFixtures.string() + "' " +
                                               c.screen + " '" + script.string() + "'");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
    }
    std::filesystem::remove_all(folder);
}
