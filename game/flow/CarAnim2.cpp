/*
 * Turns the pivot to a given local rotation over timetomove1 seconds, or logs an error when the
 * pivot is unset.
 */
#include "game/flow/CarAnim2.h"

#include "engine/Log.h"
#include "engine/Tween.h"

namespace game {

void CarAnim2::swing(eng::Vec3 euler) {
    if (eng::SceneObject* pivot = centerRotObj.get())
        eng::tween::localRotate(*pivot, euler, timetomove1);
    else
        eng::log::error("CarAnim2 on " + object().path() + ": centerRotObj is not set in the scene");
}

}  // namespace game
