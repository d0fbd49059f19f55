/*
 * Tweens the car body to a given local y over timetomove1 seconds, or logs an error when carBody
 * is unset.
 */
#include "game/flow/CarAnim.h"

#include "engine/Log.h"
#include "engine/Tween.h"

namespace game {

void CarAnim::moveBody(float y) {
    if (eng::SceneObject* body = carBody.get())
        eng::tween::localMoveAxis(*body, 1, y, timetomove1);
    else
        eng::log::error("CarAnim on " + object().path() + ": carBody is not set in the scene");
}

}  // namespace game
