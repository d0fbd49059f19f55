#include "game/camera/CameraRotation.h"

#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/camera/Required.h"
#include "game/flow/AccessOptions.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/SwipeDetection.h"

namespace game {

namespace {

// Which wall rises and which sinks (wall numbers 1 to 4), by the quarter the
// rig faces after the turn (0, 90, 180, 270 degrees; -90 counts as 270) and by
// the turn's direction.
struct WallMove {
    int raised, lowered;
};
struct QuarterWalls {
    WallMove right, left;
};
constexpr QuarterWalls kWallTable[4] = {
    {{1, 3}, {4, 2}},
    {{2, 4}, {1, 3}},
    {{3, 1}, {2, 4}},
    {{4, 2}, {3, 1}},
};

int quarterOf(float degrees) {
    int quarters = static_cast<int>(std::lround(degrees / 90.0f));
    return ((quarters % 4) + 4) % 4;
}

}  // namespace

void CameraRotation::setUp() {
    // The raised height follows the height the walls are authored at.
    eng::SceneObject* first = required(wall1, *this, "CameraRotation.wall1");
    if (!first) return;
    float height = first->transform().localPosition().y;
    if (height == 30 || height == -30)
        moveThis = moveUp30;
    else if (height == 40 || height == -40)
        moveThis = moveUp40;
}

void CameraRotation::update() {
    if (cameraRotationOn != 0) return;  // pending swipes wait for the lock to clear
    if (SwipeDetection::swipedRight) {
        SwipeDetection::swipedRight = false;
        if (CameraRotationScript) turn(+1);
    }
    if (SwipeDetection::swipedLeft) {
        SwipeDetection::swipedLeft = false;
        if (CameraRotationScript) turn(-1);
    }
}

void CameraRotation::turn(int direction) {
    stopAllRoutines();  // a new turn restarts the lock timer
    direction > 0 ? RotateAnimationR() : RotateAnimationL();
    startRoutine(TimeCal());
    cameraRotationOn = 1;
}

void CameraRotation::RotateAnimationR() { rotate(+1); }
void CameraRotation::RotateAnimationL() { rotate(-1); }

void CameraRotation::rotate(int direction) {
    // Turn the rig a quarter; a full circle starts again at 0.
    PlayerController::inFocus = 3;
    x += 90.0f * static_cast<float>(direction);
    eng::tween::rotate(object(), {0, x, 0}, AccessOptions::flightTime(camSpeedRotation));
    if (x == 360 * static_cast<float>(direction)) x = 0;

    // Raise one wall and lower another, as the table says for where the rig now faces.
    const QuarterWalls& quarter = kWallTable[quarterOf(x)];
    const WallMove& move = direction > 0 ? quarter.right : quarter.left;
    moveWall(move.raised, moveThis);
    moveWall(move.lowered, moveDown);
}

void CameraRotation::moveWall(int number, float height) {
    eng::Ref<eng::SceneObject>* walls[] = {&wall1, &wall2, &wall3, &wall4};
    std::string field = "CameraRotation.wall" + std::to_string(number);
    if (eng::SceneObject* w = required(*walls[number - 1], *this, field))
        eng::tween::moveAxis(*w, 1, height, AccessOptions::flightTime(wallSpeed));
}

eng::Routine CameraRotation::TimeCal() {
    co_await eng::Wait(0.4f);
    cameraRotationOn = 0;  // the next turn may start
    co_await eng::Wait(0.3f);
    PlayerController::inFocus = 0;  // doors and close-ups work again
}

}  // namespace game
