// The fixture chapter (fixtures/scenes/Chapter.json): three rooms on the House
// rig, walked through doors, turned by swipes and looked into closely, with the
// timing rules of turns, doors and close-ups.
#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "CameraFixture.h"
#include "engine/Rendering.h"
#include "engine/Math.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/FocusObject.h"
#include "game/camera/SetWallsPos.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/SwipeDetection.h"

namespace camera_test {
namespace {

using game::CameraRotation;
using game::PlayerController;
using game::SwipeDetection;

// Shared steps for the three-room scene. Its tests lean on the values of inFocus seen here: 0 in
// the room view, 3 while the camera moves or has just turned, and 1 in a close-up.
struct Chapter : CameraPlay {
    // Walks from the outside into the living room and lets the zoom settle.
    void enterLivingRoom() {
        start("Chapter");
        run("tap HouseOutsideToLiving");
        wait(1);
        // The entry door has just played its own "Room Change", which would otherwise be counted
        // with the sounds of the test.
        clearSounds();
    }
    CameraRotation& livingRig() { return *obj("/LivingRoomFbx/Rig").get<CameraRotation>(); }
    eng::Camera& livingCamera() { return cameraOf("/LivingRoomFbx/Rig/Camera"); }
    // Checks all four views, so a room left showing beside the new one fails as surely as a
    // missing one.
    void expectRoom(const char* shown) {
        for (const char* room : {"/OutsideFbx", "/LivingRoomFbx", "/HallwayFbx", "/MapFbx"})
            EXPECT_EQ(active(room), std::string(room) == shown) << room << " with " << shown << " shown";
    }
    // The world heights of the living room's walls 1 to 4.
    void expectWalls(std::array<float, 4> heights, const std::string& context) {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(height("/LivingRoomFbx/Wall" + std::to_string(i + 1)), heights[i], 1e-4f)
                << context << ": wall" << i + 1;
    }
};

constexpr float R = 30;     // a raised wall
constexpr float L = 6.92f;  // a lowered wall

TEST_F(Chapter, DoorsWalkThroughTheRoomsAndZoomEachRoomsCamera) {
    start("Chapter");
    expectRoom("/OutsideFbx");
    struct Step {
        const char* door;
        const char* room;
        float frameSize;
    };
    // The order is a walk: each door leads out of the room the step before it entered. The living
    // room is entered from both sides and must settle at 10 each time.
    const Step steps[] = {{"HouseOutsideToLiving", "/LivingRoomFbx", 10},
                          {"HouseLivingToHallway", "/HallwayFbx", 12},
                          {"HouseHallwayToLiving", "/LivingRoomFbx", 10},
                          {"HouseLivingToOutside", "/OutsideFbx", 8.1f}};
    for (const Step& s : steps) {
        clearSounds();
        run(std::string("tap ") + s.door);
        EXPECT_EQ(plays("Room Change"), 1) << s.door;
        expectRoom(s.room);
        // The room switches at the tap, but its camera needs time to zoom, so the size is read a
        // second later.
        wait(1);
        EXPECT_FLOAT_EQ(world().rendering().mainCamera()->orthographicSize, s.frameSize) << s.door;
        EXPECT_EQ(world().rendering().mainCamera(), &cameraOf(std::string(s.room) + "/Rig/Camera")) << s.door;
    }
}

TEST_F(Chapter, TheWalkthroughScriptPlays) {
    start("Chapter");
    std::ifstream in(kFixtures / "chapter.run");
    std::stringstream script;
    script << in.rdbuf();
    EXPECT_TRUE(runner->run(script.str(), "chapter.run")) << trace.str();
}

TEST_F(Chapter, DoorsOutsideTheTableOnlyPlayTheSound) {
    enterLivingRoom();
    struct Case {
        const char* name;
        const char* error;  // logged, if any
    };
    // An unknown name, a known name in the wrong case, and a name from a chapter whose rig isn't
    // in this scene. The first two show that names must match exactly, and the last also logs an
    // error.
    const Case cases[] = {{"HouseLivingToGarden", nullptr},
                          {"houselivingtooutside", nullptr},
                          {"LabEntranceToOutside", "No CameraChangeLab instance in this scene; the call is skipped"}};
    // Held by reference, because the loop renames the door and a lookup by its old name would then
    // fail.
    eng::SceneObject& door = obj("HouseLivingToOutside");
    for (const Case& c : cases) {
        door.setName(c.name);
        clearSounds();
        eng::log::clearCaptured();
        run(std::string("tap ") + c.name);
        EXPECT_EQ(plays("Room Change"), 1) << c.name;
        expectRoom("/LivingRoomFbx");
        if (c.error) {
            EXPECT_TRUE(eng::log::contains(c.error, eng::LogLevel::Error)) << c.name;
        }
    }
}

TEST_F(Chapter, QuarterTurnsRaiseAndLowerTheWallsByTheTable) {
    enterLivingRoom();
    expectWalls({R, L, L, R}, "authored for the first view");
    struct Turn {
        const char* swipe;
        float x;
        std::array<float, 4> walls;
    };
    // Each turn starts from the view the one before it left, so the rows can't be reordered. x
    // keeps its sign and returns to 0 after four quarters, and -90 shows the same walls as 270.
    // The last two rows turn back before a full circle.
    const Turn turns[] = {
        {"swipe right", 90, {R, R, L, L}},   {"swipe right", 180, {L, R, R, L}},
        {"swipe right", 270, {L, L, R, R}},  {"swipe right", 0, {R, L, L, R}},
        {"swipe left", -90, {L, L, R, R}},   {"swipe left", -180, {L, R, R, L}},
        {"swipe left", -270, {R, R, L, L}},  {"swipe left", 0, {R, L, L, R}},
        {"swipe left", -90, {L, L, R, R}},   {"swipe right", 0, {R, L, L, R}},
    };
    for (const Turn& t : turns) {
        run(t.swipe);
        // Longer than the 0.7 s for which the camera counts as moving, so the next swipe is taken
        // at once.
        wait(0.8f);
        EXPECT_FLOAT_EQ(livingRig().x, t.x) << t.swipe << " to " << t.x;
        // The angle between rotations treats -90 and 270 as equal. The sign is covered by the
        // check of x just above.
        EXPECT_LT(eng::angleBetween(obj("/LivingRoomFbx/Rig").transform().rotation(), eng::Quat::euler(0, t.x, 0)), 0.01f)
            << t.x;
        expectWalls(t.walls, std::string(t.swipe) + " to " + std::to_string(t.x));
    }
}

TEST_F(Chapter, ASwipeDuringTheTurnLockWaitsForIt) {
    enterLivingRoom();
    run("swipe right");
    // While this is 1 a new swipe is kept in swipedRight instead of turning the rig, and the flag
    // falls once the turn is taken.
    EXPECT_EQ(CameraRotation::cameraRotationOn, 1);
    run("swipe right");  // 0.13 s later
    EXPECT_TRUE(SwipeDetection::swipedRight) << "held pending";
    wait(0.2f);  // 0.33 s after the first turn
    EXPECT_TRUE(SwipeDetection::swipedRight);
    EXPECT_FLOAT_EQ(livingRig().x, 90);
    wait(0.1f);  // past 0.4 s
    EXPECT_FALSE(SwipeDetection::swipedRight);
    EXPECT_FLOAT_EQ(livingRig().x, 180) << "taken as soon as the lock cleared";
}

// Two timers run after a turn. The shorter one holds back further turns for 0.4 s, and the longer
// one keeps inFocus at 3 for 0.7 s, during which doors and close-ups are refused. The first checks
// fall between the two.
TEST_F(Chapter, DoorsAndCloseUpsAreRefusedFor0_7sAfterATurn) {
    enterLivingRoom();
    run("swipe right");
    wait(0.45f);  // the turn lock is off, the camera still counts as moving
    EXPECT_EQ(CameraRotation::cameraRotationOn, 0);
    EXPECT_EQ(PlayerController::inFocus, 3);
    run("tap HouseLivingToHallway");
    // A refused door is silent, unlike one with an unknown name, which still plays its sound.
    EXPECT_EQ(plays("Room Change"), 0);
    expectRoom("/LivingRoomFbx");
    run("tap Drawer");
    // A close-up switches off the collider of what it looks at, so a collider still on means that
    // none began.
    EXPECT_TRUE(colliderOn("Drawer")) << "no close-up began";
    EXPECT_TRUE(CameraRotation::CameraRotationScript);
    wait(0.25f);  // past 0.7 s
    EXPECT_EQ(PlayerController::inFocus, 0);
    run("tap HouseLivingToHallway");
    EXPECT_EQ(plays("Room Change"), 1);
    expectRoom("/HallwayFbx");
}

TEST_F(Chapter, ACloseUpTakesOneSecondLosesSwipesAndThePinchBringsTheCameraBack) {
    enterLivingRoom();
    eng::Camera& cam = livingCamera();
    // A copy taken before the flight, to compare with both the saved pose and the place the pinch
    // returns to.
    const eng::Vec3 roomPos = cam.transform().position();

    run("tap Drawer");
    EXPECT_EQ(PlayerController::inFocus, 3);
    EXPECT_FALSE(PlayerController::playerClickOn);
    EXPECT_FALSE(CameraRotation::CameraRotationScript);
    EXPECT_FALSE(colliderOn("Drawer")) << "taps reach inside the drawer";
    // Exactly zero, as the pose is saved before the camera starts to move.
    EXPECT_EQ((PlayerController::camPosBeforeHit - roomPos).length(), 0);
    EXPECT_FLOAT_EQ(PlayerController::camOrthoBeforeHit, 10);
    wait(0.9f);
    EXPECT_EQ(PlayerController::inFocus, 3);
    // 1.05 s after the tap, just past the one-second flight. The check before it, at 0.9 s, shows
    // that the flight doesn't end early.
    wait(0.15f);
    EXPECT_EQ(PlayerController::inFocus, 1);
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_LT((cam.transform().position() - eng::Vec3{92, 1, -2}).length(), 1e-3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 2);

    run("swipe right");
    EXPECT_FALSE(SwipeDetection::swipedRight) << "taken and dropped";

    run("pinch");
    EXPECT_EQ(PlayerController::inFocus, 3);
    wait(1.05f);
    EXPECT_EQ(PlayerController::inFocus, 0);
    EXPECT_TRUE(CameraRotation::CameraRotationScript);
    EXPECT_TRUE(colliderOn("Drawer"));
    EXPECT_LT((cam.transform().position() - roomPos).length(), 1e-3f);
    EXPECT_FLOAT_EQ(cam.orthographicSize, 10);
    // Gives a swipe that was merely postponed time to turn the room, which would leave x at 90.
    wait(1);
    EXPECT_FLOAT_EQ(livingRig().x, 0) << "the swipe during the close-up was lost";
}

TEST_F(Chapter, WallModeTwoMirrorsTheWallsAndRaisesThemDownward) {
    // Set before the scene starts, since the walls are already mirrored in the first view checked
    // below.
    game::SetWallsPos::wallAnimation = 2;
    enterLivingRoom();
    expectWalls({-R, -L, -L, -R}, "mirrored");
    EXPECT_FLOAT_EQ(CameraRotation::moveUp30, -30);
    EXPECT_FLOAT_EQ(livingRig().moveThis, -30);
    run("swipe right");
    wait(0.8f);
    // Walls 2 and 4 are the ones this turn moves. Wall 2 goes from -6.92 to -30, but wall 4 goes
    // from -30 to plus 6.92, so the lowered height isn't mirrored.
    expectWalls({-R, -R, -L, L}, "wall 2 raised to -30, wall 4 lowered to 6.92");
}

TEST_F(Chapter, AFocusObjectSwitchedOffMidFlightHandsInputBack) {
    enterLivingRoom();
    run("tap Drawer");
    wait(0.5f);
    EXPECT_FALSE(PlayerController::playerClickOn) << "input is held while the camera flies";
    // No frame runs between this call and the checks, so input has to be handed back within the
    // switching off itself.
    obj("/LivingRoomFbx/Drawer").setActive(false);
    EXPECT_TRUE(PlayerController::playerClickOn);
    EXPECT_EQ(PlayerController::inFocus, 1) << "a close-up the pinch can end";
    run("pinch");
    wait(1);
    EXPECT_EQ(PlayerController::inFocus, 0);
}

}  // namespace
}  // namespace camera_test
