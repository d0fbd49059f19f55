/*
 * Compares the last tapped name with its own object's on each update, reacts on a match, then
 * overwrites the name so the next update stays quiet.
 */
#include "game/interaction/OnTouch.h"

#include "engine/SceneObject.h"
#include "game/interaction/PlayerController.h"

namespace game {

void OnTouch::onTouch() {
    if (PlayerController::hitName != object().name()) return;
    MyOnTouch();
    PlayerController::hitName = "Null";
}

}  // namespace game
