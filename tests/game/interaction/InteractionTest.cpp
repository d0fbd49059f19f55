// The interaction core played through the headless runner: taps, the dispatch,
// keypad counters, the pinch return, swipes, the tablet test and the small
// turning behaviours, all as touches at screen points through the camera.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Host.h"
#include "Runner.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/ClassRegistry.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/FocusObject.h"
#include "game/flow/SlideUI.h"
#include "game/interaction/OnTouch.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PlayerLab.h"
#include "game/interaction/SwipeDetection.h"
#include "game/inventory/Inventory.h"
#include "game/locks/Keyboard10Button.h"
#include "game/locks/Keyboard10Check.h"
#include "game/locks/Keyboard6Button.h"
#include "game/locks/Keyboard6Check.h"
#include "game/locks/Keyboard8Button.h"
#include "game/locks/Keyboard8Check.h"
#include "game/locks/Lock16Check.h"
#include "game/locks/Lock16Numbers.h"
#include "game/locks/SquareLockButton.h"
#include "game/locks/SquaredLockCheck.h"

namespace {

using game::PlayerController;
using game::SwipeDetection;

// Every keypad call, with the counter the keypad would read.
std::vector<std::string> keypadCalls;

#define NOTED_BUTTON(Base, counter)                                                                 \
    struct Noted##Base : game::Base {                                                              \
        EQ_FIELDS(Noted##Base)                                                                     \
        void Clicked() override { note("Clicked"); }                                               \
        void Back() override { note("Back"); }                                                     \
        void note(const char* op) {                                                                \
            keypadCalls.push_back(#Base "." + std::string(op) + " " + std::to_string(PlayerController::counter)); \
        }                                                                                          \
    };
// Each button is paired with the PlayerController counter that belongs to its keypad; a wrong pair
// would note another keypad's number.
NOTED_BUTTON(SquareLockButton, count)
NOTED_BUTTON(Lock16Numbers, num16count)
NOTED_BUTTON(Keyboard6Button, key6count)
NOTED_BUTTON(Keyboard8Button, key8count)
NOTED_BUTTON(Keyboard10Button, key10count)

#define NOTED_CHECK(Base)                                                      \
    struct Noted##Base : game::Base {                                         \
        EQ_FIELDS(Noted##Base)                                                \
        void CheckPin() override { keypadCalls.push_back(#Base ".CheckPin"); } \
    };
NOTED_CHECK(SquaredLockCheck)
NOTED_CHECK(Lock16Check)
NOTED_CHECK(Keyboard6Check)
NOTED_CHECK(Keyboard8Check)
NOTED_CHECK(Keyboard10Check)

struct TouchCounter : game::OnTouch {
    // The count is static, so a test can read it without finding the object. It outlives the world
    // for the same reason, and SetUp puts it back to 0.
    EQ_FIELDS(TouchCounter)
    static inline int touches = 0;
    void MyOnTouch() override { ++touches; }
};

// What the dispatch had done by the time it reached the table.
struct StateAtCheck : game::SquaredLockCheck {
    // Takes the place of a lock's check and keeps a copy of the shared state instead. Looking
    // after the tap would show the final values but not the order in which they were set.
    EQ_FIELDS(StateAtCheck)
    struct Seen {
        bool clickedInventory, cameraRotationScript;
        std::string hitName;
        std::size_t itemsCarried;
        float savedOrtho;
    };
    // Empty until CheckPin is called, so a test can tell "never reached" from "reached with these
    // values".
    static inline std::optional<Seen> seen;
    void CheckPin() override {
        seen = Seen{PlayerController::clickedInventory, game::CameraRotation::CameraRotationScript,
                    PlayerController::hitName, game::Inventory::instance.get()->items.size(),
                    PlayerController::camOrthoBeforeHit};
    }
};

const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/interaction/fixtures";
// One frame of the world. Gestures are built from it, so a length in seconds has to be turned into
// a number of steps.
constexpr float kStep = eng::Time::kFixedStep;

struct Interaction : testing::Test {
    static void SetUpTestSuite() {
        // A static local is set up once in a process, so the classes are registered a single time
        // even if the suite is set up again.
        static bool registered = [] {
            auto& r = eng::ClassRegistry::instance();
            r.addComponent<NotedSquareLockButton>();
            r.addComponent<NotedLock16Numbers>();
            r.addComponent<NotedKeyboard6Button>();
            r.addComponent<NotedKeyboard8Button>();
            r.addComponent<NotedKeyboard10Button>();
            r.addComponent<NotedSquaredLockCheck>();
            r.addComponent<NotedLock16Check>();
            r.addComponent<NotedKeyboard6Check>();
            r.addComponent<NotedKeyboard8Check>();
            r.addComponent<NotedKeyboard10Check>();
            r.addComponent<TouchCounter>();
            r.addComponent<StateAtCheck>();
            return true;
        }();
        (void)registered;
    }

    void SetUp() override {
        // Class-wide values outlive each test's world: all back to their values at registration.
        eng::ClassValues::instance().resetAll();
        // Holds on to a collider of the last test's world, so it is let go here along with the
        // class-wide values.
        game::FocusObject::focusCollider.reset();
        TouchCounter::touches = 0;
        StateAtCheck::seen.reset();
        keypadCalls.clear();
        // Tests search the captured log for a message, so lines left by an earlier test must not
        // be found.
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
    }

    void open(const char* scene, int width = 1280, int height = 720, float dpi = 160) {
        // The runner is built on the host, so it goes first and the host after it. Opening a
        // second scene within one test, as the tablet test does, relies on this order.
        runner.reset();
        host.reset();
        // A fresh data folder each time, so nothing saved by an earlier opening is loaded. The
        // screen's size and density are given here because swipes and the tablet test depend on
        // them.
        host.emplace(host::HostOptions{kFixtures, testsupport::freshDataFolder("interaction"), scene, width, height, dpi});
        ASSERT_TRUE(host->start());
        runner.emplace(*host, trace);
    }
    eng::World& world() { return host->world(); }
    // The result is used unchecked, so the name has to be an object in the open scene.
    eng::SceneObject& object(const char* name) { return *world().findByName(name); }
    void play(std::string_view script) { ASSERT_TRUE(runner->run(script, "script")) << trace.str(); }
    // The runner answers a line with an empty text when it went well and with its complaint
    // otherwise, which the comparison then prints.
    void line(const std::string& l) { ASSERT_EQ(runner->runLine(l), "") << l; }
    // Asks the runner for the point it would tap itself, so a hand-made touch lands where the
    // "tap" command would.
    eng::Vec2 pointOn(const char* name) { return runner->tapPointFor(object(name)).point; }
    eng::Camera& camera() { return *world().rendering().mainCamera(); }

    // Fingers go down together, each moves in even steps to its goal over
    // `moves` frames, and all are lifted together in the frame after.
    void gesture(const std::vector<std::pair<eng::Vec2, eng::Vec2>>& fingers, int moves) {
        // Finger numbers start at 100 and follow the order of the list.
        eng::Input& input = world().input();
        for (std::size_t f = 0; f < fingers.size(); ++f) input.touchDown(100 + static_cast<int>(f), fingers[f].first);
        // The touch gets a frame of its own before any movement, so its starting point is seen as
        // it was given.
        world().step(kStep);
        for (int i = 1; i <= moves; ++i) {
            // Runs from 1/moves to exactly 1: with six moves the finger goes a sixth of the way in
            // each frame and is at its goal before it is lifted.
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            for (std::size_t f = 0; f < fingers.size(); ++f) {
                auto [from, to] = fingers[f];
                input.touchMove(100 + static_cast<int>(f), from + (to - from) * t);
            }
            world().step(kStep);
        }
        // Lifted at the goal it has already reached, so this frame adds time but no distance. From
        // touch to lift there are moves + 1 steps.
        for (std::size_t f = 0; f < fingers.size(); ++f) input.touchUp(100 + static_cast<int>(f), fingers[f].second);
        world().step(kStep);
    }

    std::ostringstream trace;
    std::optional<host::Host> host;
    std::optional<runner::Runner> runner;
};

void expectNear(eng::Vec3 actual, eng::Vec3 expected, const std::string& what) {
    // A thousandth of a unit on each axis, to allow for rounding at the end of a movement.
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

TEST_F(Interaction, OnlyAStillTapOnTheSceneWithInputOnIsCast) {
    open("Room");
    struct Case {
        const char* what;
        bool clickOn;
        std::function<void()> act;
        std::string hitName;  // what the tap handler saw; "" for nothing
        bool stillSelected;   // the selected item survives
    };
    auto tap = [&](const char* name) { return [this, name] { line(std::string("tap \"") + name + "\""); }; };
    // The two results together tell three outcomes apart. A tap that was cast and missed leaves
    // the name empty but drops the selection; a tap that was not taken at all leaves both as they
    // were.
    const Case cases[] = {
        {"a tap on an object", true, tap("Crate"), "Crate", false},
        {"a tap on empty space", true, [&] { line("tap-at 640 100"); }, "", false},
        {"a tap over an interface element", true, tap("Under Panel"), "", true},
        {"a tap with input off", false, tap("Crate"), "", true},
        {"a touch lifted one pixel away", true, [&] {
             eng::Vec2 p = pointOn("Crate");
             // One pixel is enough to make the touch something other than a still tap.
             gesture({{p, p + eng::Vec2{1, 0}}}, 1);
         }, "", true},
    };
    for (const Case& c : cases) {
        // Set before each case so that a change can be seen: an empty name and a selected item are
        // what an ignored tap leaves behind.
        PlayerController::hitName.clear();
        PlayerController::clickedInventory = true;
        PlayerController::playerClickOn = c.clickOn;
        c.act();
        EXPECT_EQ(PlayerController::hitName, c.hitName) << c.what;
        EXPECT_EQ(PlayerController::clickedInventory, c.stillSelected) << c.what;
    }
    // Still the crate of the first case: the tap on empty space, which was cast and hit nothing,
    // did not clear it.
    EXPECT_EQ(PlayerController::hit.collider->object().name(), "Crate") << "the hit is kept for the dispatch";
}

TEST_F(Interaction, DispatchTestsTheSelectedItemThenTheFocusObjectThenTheTable) {
    open("Room");
    // The selection and the object it fits are set by hand in place of choosing the key in the
    // inventory. The tap then meets all three stages at once, as the same object takes the key and
    // has its name in the table.
    play(R"(
        tap Key                                 # into the inventory
        expect inactive Key
        set PlayerController.clickedInventory true
        set PlayerController.CheckSolution "Enter Button"
        tap "Enter Button"
        expect value PlayerController.clickedInventory false
        expect value PlayerController.hitName "Enter Button"
        expect value PlayerController.camPosBeforeHit 0,0,-10
        expect value PlayerController.camOrthoBeforeHit 5
        expect value CameraRotation.CameraRotationScript false
        expect value PlayerController.inFocus 0   # no FocusObject on it: only the pose is saved
    )");
    // Has to hold before the copy is opened below. The values in it are those at the moment of the
    // call, while the script above checks the ones after the tap.
    ASSERT_TRUE(StateAtCheck::seen) << "the name in the table was reached";
    EXPECT_FALSE(StateAtCheck::seen->clickedInventory);
    EXPECT_FALSE(StateAtCheck::seen->cameraRotationScript);
    EXPECT_EQ(StateAtCheck::seen->hitName, "Enter Button");
    EXPECT_EQ(StateAtCheck::seen->itemsCarried, 0u) << "the drop had taken the key already";
    // The camera's size in the room, so the pose had been saved before the table was reached.
    EXPECT_EQ(StateAtCheck::seen->savedOrtho, 5);
}

TEST_F(Interaction, ASelectedItemTappedOnAnotherObjectIsOnlyDeselected) {
    open("Room");
    play(R"(
        tap Key
        set PlayerController.clickedInventory true
        set PlayerController.CheckSolution "Enter Button"
        tap Crate
        expect value PlayerController.clickedInventory false
    )");
    // The key is still carried. In the test before, the same steps ended on the matching object
    // and the key was gone.
    EXPECT_EQ(game::Inventory::instance.get()->items.size(), 1u);
}

TEST_F(Interaction, ATaggedObjectWithoutItsBehaviourIsNamedAndTheTapDoesNothingMore) {
    open("Room");
    line("tap \"Loose Handle\"");
    line("tap \"Painted Door\"");
    // The message gives the object's path, the missing behaviour and the tag that calls for it, so
    // the scene can be mended from the log alone.
    EXPECT_TRUE(eng::log::contains(
        "/Loose Handle: lacks an ItemPickup; it is tagged \"Pickup Item\": add one", eng::LogLevel::Error));
    EXPECT_TRUE(eng::log::contains("/Painted Door: lacks a Door; it is tagged \"Door\": add one",
                                   eng::LogLevel::Error));
    // The tap was cast and its name kept as usual; the missing behaviour stops only what would
    // have followed.
    EXPECT_EQ(PlayerController::hitName, "Painted Door");
}

TEST_F(Interaction, KeypadCountersStepAndClampAsTabled) {
    open("Keypads");
    using C = std::array<int, 5>;  // count, num16count, key6count, key8count, key10count
    // The five counters are in the same order throughout: before, after and the list of pointers
    // below.
    struct Row {
        const char* key;
        C before, after;
        std::vector<std::string> calls;
    };
    // A key press takes 0 or -1 to 1 and otherwise adds one, up to 5, 17, 7, 9 and 11. A counter
    // beyond that is brought down to it, as 9 becomes 5. Back takes two off a counter at its top,
    // 17 to 15, and one off any other, and skips 0 when it comes down from 0 to -1. Enter changes
    // no counter. The calls carry the number after the step.
    const Row rows[] = {
        {"Digit Key", {0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {"SquareLockButton.Clicked 1", "Lock16Numbers.Clicked 1"}},
        {"Digit Key", {-1, -1, 0, 0, 0}, {1, 1, 0, 0, 0}, {"SquareLockButton.Clicked 1", "Lock16Numbers.Clicked 1"}},
        {"Digit Key", {4, 16, 0, 0, 0}, {5, 17, 0, 0, 0}, {"SquareLockButton.Clicked 5", "Lock16Numbers.Clicked 17"}},
        {"Digit Key", {5, 17, 0, 0, 0}, {5, 17, 0, 0, 0}, {"SquareLockButton.Clicked 5", "Lock16Numbers.Clicked 17"}},
        {"Digit Key", {9, 30, 0, 0, 0}, {5, 17, 0, 0, 0}, {"SquareLockButton.Clicked 5", "Lock16Numbers.Clicked 17"}},
        {"Square Key", {2, 7, 0, 0, 0}, {3, 7, 0, 0, 0}, {"SquareLockButton.Clicked 3"}},
        {"Letter Key", {0, 0, -1, 0, 3}, {0, 0, 1, 1, 4},
         {"Keyboard6Button.Clicked 1", "Keyboard8Button.Clicked 1", "Keyboard10Button.Clicked 4"}},
        {"Letter Key", {0, 0, 6, 8, 10}, {0, 0, 7, 9, 11},
         {"Keyboard6Button.Clicked 7", "Keyboard8Button.Clicked 9", "Keyboard10Button.Clicked 11"}},
        {"Letter Key", {0, 0, 7, 9, 11}, {0, 0, 7, 9, 11},
         {"Keyboard6Button.Clicked 7", "Keyboard8Button.Clicked 9", "Keyboard10Button.Clicked 11"}},
        {"Back Button", {5, 17, 7, 9, 11}, {3, 15, 5, 7, 9},
         {"SquareLockButton.Back 3", "Lock16Numbers.Back 15", "Keyboard6Button.Back 5", "Keyboard8Button.Back 7",
          "Keyboard10Button.Back 9"}},
        {"Back Button", {3, 10, 2, 2, 2}, {2, 9, 1, 1, 1},
         {"SquareLockButton.Back 2", "Lock16Numbers.Back 9", "Keyboard6Button.Back 1", "Keyboard8Button.Back 1",
          "Keyboard10Button.Back 1"}},
        {"Back Button", {0, 0, 0, 0, -1}, {-1, -1, -1, -1, -2},
         {"SquareLockButton.Back -1", "Lock16Numbers.Back -1", "Keyboard6Button.Back -1", "Keyboard8Button.Back -1",
          "Keyboard10Button.Back -2"}},
        {"Enter Button", {4, 16, 6, 8, 10}, {4, 16, 6, 8, 10},
         {"SquaredLockCheck.CheckPin", "Lock16Check.CheckPin", "Keyboard6Check.CheckPin", "Keyboard8Check.CheckPin",
          "Keyboard10Check.CheckPin"}},
    };
    int* counters[] = {&PlayerController::count, &PlayerController::num16count, &PlayerController::key6count,
                       &PlayerController::key8count, &PlayerController::key10count};
    for (const Row& row : rows) {
        // All five are set for each row, including those the key has nothing to do with, so a key
        // that steps a wrong counter is caught.
        for (int i = 0; i < 5; ++i) *counters[i] = row.before[static_cast<std::size_t>(i)];
        keypadCalls.clear();
        line(std::string("tap \"") + row.key + "\"");
        C after{};
        for (int i = 0; i < 5; ++i) after[static_cast<std::size_t>(i)] = *counters[i];
        std::string what = std::string(row.key) + " from " + std::to_string(row.before[0]) + "," +
                           std::to_string(row.before[1]) + "," + std::to_string(row.before[2]) + "," +
                           std::to_string(row.before[3]) + "," + std::to_string(row.before[4]);
        EXPECT_EQ(after, row.after) << what;
        EXPECT_EQ(keypadCalls, row.calls) << what;
    }
}

TEST_F(Interaction, PinchReturnsFromACloseUpToThePoseOfItsFirstTap) {
    open("Room");
    // inFocus reads 3 while the camera flies, 1 in a close-up and 0 in the room. The shelf is
    // tapped from within the drawer's close-up, and the saved size stays at the room's 5. Had it
    // been replaced, the pinch would lead back to the drawer and not to the room. The way back
    // takes between half a second and a second.
    play(R"(
        tap Drawer
        expect value PlayerController.inFocus 3
        wait 1
        expect value PlayerController.inFocus 1
        tap Shelf                                    # another focus object, mid close-up
        expect value PlayerController.camOrthoBeforeHit 5
        pinch
        expect value PlayerController.inFocus 3
        wait 0.5
        expect value PlayerController.inFocus 3
        wait 0.5
        expect value PlayerController.inFocus 0
        expect value CameraRotation.CameraRotationScript true
    )");
    expectNear(camera().transform().position(), {0, 0, -10}, "camera back in place");
    EXPECT_NEAR(camera().orthographicSize, 5, 1e-3);
    EXPECT_TRUE(object("Drawer").get<eng::Collider>()->enabled) << "the drawer can be tapped again";
}

TEST_F(Interaction, PinchDoesNothingUnlessFingersCloseInOnAShownCloseUp) {
    open("Room");
    // The outer points are 480 pixels apart and the inner ones 160, so a move from one pair to the
    // other is a clear pinch.
    const eng::Vec2 left{400, 360}, right{880, 360}, nearLeft{560, 360}, nearRight{720, 360};
    const eng::Vec2 corner{1200, 100}, nearCorner{1100, 100};  // over the corner panel
    struct Case {
        const char* what;
        int inFocus;
        bool clickOn;
        std::vector<std::pair<eng::Vec2, eng::Vec2>> fingers;
    };
    // Each case breaks one condition of a pinch that would otherwise work: the state, the
    // direction, the input switch, the place or the number of fingers.
    const Case cases[] = {
        {"no close-up shown", 0, true, {{left, nearLeft}, {right, nearRight}}},
        {"camera still moving", 3, true, {{left, nearLeft}, {right, nearRight}}},
        {"fingers moving apart", 1, true, {{nearLeft, left}, {nearRight, right}}},
        {"input off", 1, false, {{left, nearLeft}, {right, nearRight}}},
        {"over the interface", 1, true, {{left, nearLeft}, {corner, nearCorner}}},
        {"three fingers", 1, true, {{left, nearLeft}, {right, nearRight}, {{640, 600}, {640, 500}}}},
    };
    for (const Case& c : cases) {
        // Set by hand, with no close-up really open. A pinch that was accepted would turn 1 into
        // 3, so an unchanged value means it was ignored.
        PlayerController::inFocus = c.inFocus;
        PlayerController::playerClickOn = c.clickOn;
        gesture(c.fingers, 6);
        EXPECT_EQ(PlayerController::inFocus, c.inFocus) << c.what;
    }
}

// Each finger of a pinch travels far and fast enough sideways to be a swipe;
// the room view has no use for a pinch, so it turns nothing.
TEST_F(Interaction, APinchIsNeverASwipe) {
    open("Room");
    const eng::Vec2 left{400, 360}, right{880, 360}, nearLeft{560, 360}, nearRight{720, 360};
    struct Case {
        const char* what;
        std::function<void()> play;
    };
    // The fingers of the first two cases travel 160 pixels sideways, an eighth of the screen's
    // width, well over what a single finger needs for a swipe.
    const Case cases[] = {
        {"fingers closing in", [&] { gesture({{left, nearLeft}, {right, nearRight}}, 6); }},
        {"fingers moving apart", [&] { gesture({{nearLeft, left}, {nearRight, right}}, 6); }},
        {"the runner's pinch", [&] { line("pinch"); }},
        {"a second finger joining a swipe", [&] {
             // The first finger goes from 400 to 800 in four frames and would be a swipe to the
             // right by itself. The second touches down in the middle of it.
             eng::Input& input = world().input();
             input.touchDown(1, left);
             world().step(kStep);
             input.touchMove(1, {480, 360});
             input.touchDown(2, {900, 100});
             world().step(kStep);
             // The second finger is gone again while the first travels on alone. The gesture must
             // remain spoilt to its end, not just for as long as two fingers are down.
             input.touchUp(2, {900, 100});
             input.touchMove(1, {640, 360});
             world().step(kStep);
             input.touchUp(1, {800, 360});
             world().step(kStep);
         }},
    };
    for (const Case& c : cases) {
        c.play();
        // Time for a late effect to show. The flags are not cleared between cases, so one raised
        // in any of them would fail from there on.
        line("wait 1");
        EXPECT_FALSE(SwipeDetection::swipedRight) << c.what;
        EXPECT_FALSE(SwipeDetection::swipedLeft) << c.what;
    }
    // Shows that the flags can still be raised, so the checks above did not pass merely because
    // swipes had stopped working.
    line("swipe right");
    EXPECT_TRUE(SwipeDetection::swipedRight) << "a one-finger swipe after a pinch still counts";
}

TEST_F(Interaction, OnTouchReactsOnceToATapOnItsOwnObject) {
    open("Room");
    line("tap Box");
    EXPECT_EQ(TouchCounter::touches, 1);
    // The name is replaced with the text "Null", not emptied, so a later reader of hitName sees
    // that the tap is spent.
    EXPECT_EQ(PlayerController::hitName, "Null") << "the tap is consumed";
    // More frames with no new touch: the same tap must not be answered a second time.
    line("frames 3");
    line("tap Crate");
    EXPECT_EQ(TouchCounter::touches, 1);
    EXPECT_EQ(PlayerController::hitName, "Crate");
}

TEST_F(Interaction, EnableClickTurnsInputOnAndASceneChangeKeepsTheSelectionAndPose) {
    open("Room");
    // All three values are moved away from their usual state first. After the change of scene
    // playerClickOn is on again, while the other two hold what was set here.
    play(R"(
        set PlayerController.playerClickOn false
        set PlayerController.clickedInventory true
        set PlayerController.camOrthoBeforeHit 7
        scene Plain
        expect value PlayerController.playerClickOn true
        expect value PlayerController.clickedInventory true
        expect value PlayerController.camOrthoBeforeHit 7
    )");
}

TEST_F(Interaction, SwipesRaiseATurnOrSlideThePanelAtTheRightEdge) {
    open("Room");
    // Both belong to the world opened above and stay good because this test does not change the
    // scene.
    eng::UiRect& panel = *object("Side Panel").get<eng::UiRect>();
    auto& slide = *object("Side Panel").get<game::SlideUI>();
    const float w = 1280, y = 360;
    // What one finger can bring about: nothing, a turn of the view, or a slide of the side panel.
    enum Result { None, Right, Left, PanelOut, PanelIn };
    struct Case {
        const char* what;
        float fromX, fromY, toX, toY;  // in screen widths (y too)
        float seconds;
        Result result;
    };
    // Half the screen's height in widths, 360 / 1280 = 0.281, as the cases give both coordinates
    // in widths.
    const float mid = y / w;
    // The cases close in on the limits from both sides. 0.04 widths is too short, 0.45 s is quick
    // enough and 0.6 s is not, and a path with as much height as width does not count as sideways.
    // The edge is judged at the start for a swipe to the right and at the end for one to the left,
    // so 0.95 to 0.7 is a turn although it began at the edge.
    const Case cases[] = {
        {"quick right", 0.3f, mid, 0.7f, mid, 0.2f, Right},
        {"quick left", 0.7f, mid, 0.3f, mid, 0.2f, Left},
        {"right well within the time", 0.3f, mid, 0.7f, mid, 0.45f, Right},
        {"slow right", 0.3f, mid, 0.7f, mid, 0.6f, None},
        {"short right", 0.5f, mid, 0.54f, mid, 0.2f, None},
        {"vertical", 0.5f, 0.1f, 0.5f, 0.5f, 0.2f, None},
        {"exactly diagonal", 0.3f, 0.1f, 0.5f, 0.3f, 0.2f, None},
        {"right from the edge", 0.85f, mid, 0.95f, mid, 0.2f, PanelOut},
        {"right from the middle past the edge", 0.5f, mid, 0.9f, mid, 0.2f, Right},
        {"left ending at the edge", 0.99f, mid, 0.9f, mid, 0.2f, PanelIn},
        {"left from the edge ending inside", 0.95f, mid, 0.7f, mid, 0.2f, Left},
    };
    for (const Case& c : cases) {
        // The flags stay up once raised, so both are cleared before each case.
        SwipeDetection::swipedRight = SwipeDetection::swipedLeft = false;
        panel.anchoredPosition = {0, 0};
        slide.x = 5;  // neither in nor out, so either slide shows
        // The lift comes moves + 1 steps after the touch, hence one less: a swipe lasting ten
        // steps has nine moves.
        const int moves = static_cast<int>(std::lround(c.seconds / kStep)) - 1;
        gesture({{{c.fromX * w, c.fromY * w}, {c.toX * w, c.toY * w}}}, moves);
        // Gives the panel time to finish its slide before its place is read.
        line("wait 1");
        EXPECT_EQ(SwipeDetection::swipedRight, c.result == Right) << c.what;
        EXPECT_EQ(SwipeDetection::swipedLeft, c.result == Left) << c.what;
        // The panel starts at 0 for each case, so a slide out ends at 75, one in at -75, and a
        // turn or nothing leaves it where it was.
        const float goal = c.result == PanelOut ? 75.0f : c.result == PanelIn ? -75.0f : 0.0f;
        EXPECT_NEAR(panel.anchoredPosition.x, goal, 1e-3) << c.what;
        EXPECT_EQ(slide.x, c.result == PanelOut ? 1 : c.result == PanelIn ? 0 : 5) << c.what;
    }
    // The runner's own swipes make the same gestures.
    SwipeDetection::swipedRight = false;
    line("swipe right");
    EXPECT_TRUE(SwipeDetection::swipedRight);
    // The case before this left the panel at 0 and its state at 5, so this swipe has a slide to
    // make.
    line("swipe right from-edge");
    line("wait 1");
    EXPECT_NEAR(panel.anchoredPosition.x, 75, 1e-3);
}

TEST_F(Interaction, SwipeDistancesAreInScreenWidthsOnBothAxes) {
    // An upright screen, where the choice of measure matters. 30 / 720 and 25 / 720 give 0.042 and
    // 0.035, together 0.054. With 25 / 1280 = 0.020 upward the whole would be 0.046 and too short.
    open("Room", 720, 1280);
    // 30 px across and 25 px up: 0.054 widths, a swipe; measured by the
    // screen's height upward it would fall short of 0.05.
    gesture({{{100, 600}, {130, 625}}}, 6);
    EXPECT_TRUE(SwipeDetection::swipedRight);
}

TEST_F(Interaction, TabletsAreNotMuchLongerThanWideAndOverSixAndAHalfInches) {
    struct Screen {
        int width, height;
        float dpi;
        bool tablet;
    };
    // A tablet needs both a long side under twice the short one and a diagonal over 6.5 inches.
    // Several screens fail on one count alone: 1600 by 800 at 100 dpi measures almost 18 inches
    // and is ruled out by its shape, 1024 by 768 at 326 dpi by its size.
    const Screen screens[] = {
        {2048, 1536, 264, true},   // 1.33, 9.7 in
        {2400, 1080, 400, false},  // 2.22
        {1080, 2400, 400, false},  // the same held upright
        {1280, 800, 160, true},    // 1.6, 9.4 in
        {1024, 768, 326, false},   // 1.33 but 3.9 in
        {1600, 800, 100, false},   // exactly 2
        {1920, 1080, 0, false},    // density unknown
    };
    for (const Screen& s : screens) {
        // Set to the wrong answer first, so the check passes only if opening the scene really
        // works it out.
        SwipeDetection::isTablet = !s.tablet;
        open("Room", s.width, s.height, s.dpi);
        EXPECT_EQ(SwipeDetection::isTablet, s.tablet) << s.width << "x" << s.height << " at " << s.dpi << " dpi";
    }
    // The last screen of the list is still open. With a density of 0 the size reads as 0 and not
    // as the result of a division by it.
    EXPECT_NEAR(SwipeDetection::DeviceDiagonalSizeInInches(), 0, 1e-6);
    open("Room", 2048, 1536, 264);
    // The diagonal of 2048 by 1536 is 2560 pixels, and 2560 / 264 = 9.697.
    EXPECT_NEAR(SwipeDetection::DeviceDiagonalSizeInInches(), 9.697f, 1e-3);
}

TEST_F(Interaction, RotateObjectFlipsBetweenItsTwoOrientationsWithItsSound) {
    open("Room");
    eng::Transform& flipper = object("Flipper").transform();
    line("tap Flipper");
    // The turn takes time, so its end is awaited before the angles are read and before the next
    // tap.
    line("wait 1");
    expectNear(flipper.localEulerAngles(), {0, 90, 0}, "first tap");
    line("tap Flipper");
    line("wait 1");
    expectNear(flipper.localEulerAngles(), {0, 0, 0}, "second tap");
    int plays = 0;
    // Counts over all sounds since the scene opened: one for each of the two taps, and none from
    // the start of the scene.
    for (const eng::AudioEvent& e : world().audio().events())
        plays += e.kind == eng::AudioEvent::Kind::Play && e.clip == "Flip";
    EXPECT_EQ(plays, 2);
}

TEST_F(Interaction, UIObjectRotateSpinsAHundredDegreesASecondAboutItsOwnUpAxis) {
    open("Room");
    eng::Transform& spinner = object("Spinner").transform();
    // The starting orientation is kept because the spin is measured against it, whatever tilt the
    // scene gives the object.
    const eng::Quat before = spinner.localRotation();
    line("wait 1");
    // Multiplying on the right turns about the object's own axis; on the left it would be its
    // parent's. One second at this speed is 100 degrees, and the angle left between the two
    // orientations may be a tenth of a degree.
    EXPECT_LT(eng::angleBetween(spinner.localRotation(), before * eng::Quat::axisAngle({0, 1, 0}, 100)), 0.1f);
}

TEST_F(Interaction, PlayerLabDispatchesMouseClicksAndReturnsOnTheSecondButton) {
    open("Room");
    eng::Input& input = world().input();
    // Press and release each get a frame, so the world sees the button go down and come up again.
    auto click = [&](int button) {
        input.mouseButton(button, true);
        world().step(kStep);
        input.mouseButton(button, false);
        world().step(kStep);
    };
    // The pointer has to be on the object before the click, as a mouse button carries no position
    // of its own.
    input.mouseMove(pointOn("Drawer"));
    click(0);
    EXPECT_TRUE(eng::log::contains("we hit Drawer", eng::LogLevel::Info));
    EXPECT_TRUE(eng::log::contains("we hit tag object", eng::LogLevel::Info));
    EXPECT_FALSE(game::CameraRotation::CameraRotationScript);
    // Zero is the value after the reset in SetUp. The touch path, as the tests above show, would
    // have stored the room's 5 here.
    EXPECT_EQ(PlayerController::camOrthoBeforeHit, 0) << "PlayerLab keeps its own copy of the pose";
    line("wait 1");
    EXPECT_NEAR(camera().orthographicSize, 2, 1e-3) << "the close-up is shown";

    click(1);
    line("wait 1");
    // After one second the camera must still be on its way; the pinch of PlayerController is
    // already back by then.
    EXPECT_GT(std::abs(camera().orthographicSize - 5), 1e-2) << "the way back takes 2 s";
    line("wait 1");
    expectNear(camera().transform().position(), {0, 0, -10}, "camera back");
    EXPECT_NEAR(camera().orthographicSize, 5, 1e-3);
    EXPECT_TRUE(game::CameraRotation::CameraRotationScript);
    EXPECT_TRUE(object("Drawer").get<eng::Collider>()->enabled);
    // A pinch ends with this at 0. The return by the second button brings the camera, its turning
    // and the collider back, yet leaves the 1 of the close-up standing.
    EXPECT_EQ(PlayerController::inFocus, 1) << "PlayerLab leaves the camera state alone";

    // The key is clicked after the return, when the camera is in the room again and the point is
    // worked out through that view.
    input.mouseMove(pointOn("Key"));
    click(0);
    EXPECT_TRUE(eng::log::contains("Picking Up Object", eng::LogLevel::Info));
    EXPECT_FALSE(object("Key").activeSelf());
}

}  // namespace
