#pragma once
// The door behind the colour lock. Opening it hides the lock, turns and pulls
// the handle, swings the door and flies the camera back from the lock's close
// look; a scene routine, so a door once unlocked ends open wherever the player
// goes meanwhile.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class OpenColorLock : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<OpenColorLock> openColorLockInstance{
        "OpenColorLock", "More than one instance of openColorLockInstance found!"};

    eng::Ref<eng::SceneObject> Door;          // the door leaf
    eng::Ref<eng::SceneObject> DoorCollider;  // its walk-through tap target, shown at the end
    eng::Ref<eng::SceneObject> Handle;
    eng::Ref<eng::SceneObject> Lock;          // the colour lock, hidden first
    EQ_FIELDS(OpenColorLock, Door, DoorCollider, Handle, Lock)

    void setUp() override;

    void OpenLock();

private:
    eng::Routine OpenDoor();
};

}  // namespace game
