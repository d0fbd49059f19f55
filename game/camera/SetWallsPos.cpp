/*
 * Records the walls' authored local heights at set-up, then tweens each wall to its recorded
 * height or to the negative of it. moveWalls reads what setUp stored, so setUp has to run first.
 * CameraRotation's raised-wall heights take the same sign as the walls.
 */
#include "game/camera/SetWallsPos.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Required.h"

namespace game {

namespace {
constexpr float kWallSeconds = 0.01f;
}

// Walls are entries 1..numberOfWalls; a count beyond the list is cut to it.
int SetWallsPos::wallsInUse() const {
    // Entry 0 does not count, so a list of 8 gives at most 7 walls; max turns an empty list's -1
    // into 0.
    int listed = std::max(0, static_cast<int>(wallsarray.size()) - 1);
    return std::min(numberOfWalls, listed);
}

void SetWallsPos::setUp() {
    if (numberOfWalls > wallsInUse())
        eng::log::error(object().path() + ": SetWallsPos.numberOfWalls is " + std::to_string(numberOfWalls) +
                        " but wallsarray holds only " + std::to_string(wallsInUse()) + " walls from entry 1");
    wallsYPos.assign(wallsarray.size(), 0);
    for (int i = 1; i <= wallsInUse(); ++i)
        if (eng::SceneObject* wall = wallsarray[i].get()) wallsYPos[i] = wall->transform().localPosition().y;
    moveWalls();
}

void SetWallsPos::moveWalls() {
    if ((wallAnimation != 1 && wallAnimation != 2) || numberOfWalls < 1) return;
    const float sign = wallAnimation == 1 ? 1.0f : -1.0f;  // mode 2 mirrors the walls below the floor
    for (int i = 1; i <= wallsInUse(); ++i) {
        eng::SceneObject* wall = required(wallsarray[i], *this, "SetWallsPos.wallsarray[" + std::to_string(i) + "]");
        // The target comes from the recorded height, not the current one, so repeated calls do not
        // add up: 3 goes to 3 in mode 1 and to -3 in mode 2.
        if (wall) eng::tween::localMoveAxis(*wall, 1, sign * wallsYPos[i], kWallSeconds);
    }
    CameraRotation::moveUp30 = sign * 30;
    CameraRotation::moveUp40 = sign * 40;
}

}  // namespace game
