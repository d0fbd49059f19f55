#include "game/camera/HandleOpen.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Required.h"
#include "game/camera/SolutionChemical.h"
#include "game/interaction/PlayerController.h"

namespace game {

void HandleOpen::Open() { startSceneRoutine(LockOpen()); }

eng::Routine HandleOpen::LockOpen() {
    // Hold input and the room turn; the padlock swings open.
    CameraRotation::cameraRotationOn = 1;
    PlayerController::playerClickOn = false;
    if (auto* lock = required(Lock, *this, "HandleOpen.Lock")) eng::tween::localRotate(*lock, {25, 0, 0}, 2);
    co_await eng::Wait(2);

    // The closed lock goes.
    if (auto* full = required(FullLock, *this, "HandleOpen.FullLock")) full->setActive(false);
    co_await eng::Wait(1);

    // The handle turns; the lock's arrow buttons are done with.
    eng::SceneObject* handle = required(Handle, *this, "HandleOpen.Handle");
    if (handle) eng::tween::localRotate(*handle, {0, -30, 0}, 1);
    if (auto* arrows = required(ArrowLockCollider, *this, "HandleOpen.ArrowLockCollider")) arrows->setActive(false);
    co_await eng::Wait(1);

    // The handle lifts.
    if (handle) eng::tween::localMoveAxis(*handle, 1, 1, 1);
    co_await eng::Wait(1);

    // The door swings open.
    playSound("Door Open");
    if (auto* leaf = required(Door, *this, "HandleOpen.Door")) eng::tween::localRotate(*leaf, {0, 0, 30}, 2);
    co_await eng::Wait(1);

    // The camera comes back from the close-up, which frees the room turn.
    if (auto* back = SolutionChemical::solutionChemicalInstance.get()) back->ComeBack();
    co_await eng::Wait(1);

    // Input back, and the way through.
    PlayerController::playerClickOn = true;
    if (auto* pass = required(DoorCollider, *this, "HandleOpen.DoorCollider")) pass->setActive(true);
}

}  // namespace game
