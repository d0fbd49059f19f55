#include "game/chapters/school/OpenColorLock.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraRotation.h"
#include "game/camera/Required.h"
#include "game/camera/SolutionChemical.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void OpenColorLock::setUp() { openColorLockInstance.claim(*this); }

void OpenColorLock::OpenLock() { startSceneRoutine(OpenDoor()); }

eng::Routine OpenColorLock::OpenDoor() {
    // No turning while the door opens; the lock goes. The walk-through is
    // there at once, behind the closed leaf: a save made while the door still
    // swings must not keep the lock gone and the way shut.
    CameraRotation::cameraRotationOn = 1;
    playSound("Normal Button");
    steps::show(Lock, *this, "OpenColorLock.Lock", false);
    steps::show(DoorCollider, *this, "OpenColorLock.DoorCollider", true);
    co_await eng::Wait(0.5f);
    // The handle turns...
    steps::turn(Handle, *this, "OpenColorLock.Handle", {0, 40, 0}, 1);
    co_await eng::Wait(1);
    // ...and is pulled down.
    if (eng::SceneObject* handle = required(Handle, *this, "OpenColorLock.Handle"))
        eng::tween::localMoveAxis(*handle, 1, -0.81f, 1);
    co_await eng::Wait(1);
    // The door swings; the camera comes back from the lock and may turn again.
    playSound("Door Open");
    steps::turn(Door, *this, "OpenColorLock.Door", {0, 0, 30}, 2);
    if (auto* chemical = SolutionChemical::solutionChemicalInstance.get()) chemical->ComeBack();
    co_await eng::Wait(1);
}

}  // namespace game
