/*
 * Runs the lift's opening as one timed sequence: the routine takes the lift's own collider off,
 * starts both leaves sliding together, waits out the slide and then shows the inside.
 */
#include "game/chapters/office/LiftReception.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/chapters/office/OfficeSteps.h"

namespace game {

namespace {
constexpr int kY = 1;
}  // namespace

void LiftReception::describeRules(eng::Rules<LiftReception>& rules) {
    rules.required("LeftDoor", &LiftReception::LeftDoor, "set it to the lift's left door leaf");
    rules.required("RightDoor", &LiftReception::RightDoor, "set it to the lift's right door leaf");
    rules.required("DoorGameobject", &LiftReception::DoorGameobject, "set it to what the open lift shows");
}

eng::Routine LiftReception::Open() {
    playSound("Elevator");
    steps::setOwnCollider(object(), false);
    // Each leaf is looked up and moved by itself, so if one is missing the other still slides, and
    // the wait and the reveal still follow.
    if (eng::SceneObject* left = required(LeftDoor, *this, "LiftReception.LeftDoor"))
        eng::tween::localMoveAxis(*left, kY, static_cast<float>(LeftY), kSlideSeconds);
    if (eng::SceneObject* right = required(RightDoor, *this, "LiftReception.RightDoor"))
        eng::tween::localMoveAxis(*right, kY, static_cast<float>(RightY), kSlideSeconds);
    co_await eng::Wait(kSlideSeconds);
    steps::show(DoorGameobject, *this, "LiftReception.DoorGameobject", true);
}

}  // namespace game
