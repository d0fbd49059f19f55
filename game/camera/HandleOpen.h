#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

// A locked door whose padlock, handle and leaf open in sequence when its
// chapter lock is solved. LockOpen is a scene routine: the solved lock's door
// opens, and input comes back, even if the room is left meanwhile.
class HandleOpen : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> Lock;               // the padlock, turned open first
    eng::Ref<eng::SceneObject> Handle;             // turned and lifted
    eng::Ref<eng::SceneObject> FullLock;           // the closed lock, hidden once open
    eng::Ref<eng::SceneObject> Door;               // the leaf, swung open
    eng::Ref<eng::SceneObject> DoorCollider;       // the pass-through tap target, shown at the end
    eng::Ref<eng::SceneObject> ArrowLockCollider;  // the lock's arrow buttons, hidden as the handle turns
    EQ_FIELDS(HandleOpen, Lock, Handle, FullLock, Door, DoorCollider, ArrowLockCollider)

    void Open();

private:
    eng::Routine LockOpen();
};

}  // namespace game
