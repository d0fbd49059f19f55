#pragma once
// The reception lift. A tap slides its two doors apart and then shows what
// waits inside. A scene routine: a tap on a door meanwhile cannot cut it and
// leave the inside hidden. The lift opens once: its collider stays off.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class LiftReception : public eng::Behaviour {
public:
    static constexpr float kSlideSeconds = 2.5f;

    eng::Ref<eng::SceneObject> LeftDoor, RightDoor;  // the door leaves
    eng::Ref<eng::SceneObject> DoorGameobject;       // shown when the doors are open
    int LeftY = 0, RightY = 0;                       // the local y each leaf slides to
    EQ_FIELDS(LiftReception, LeftDoor, RightDoor, DoorGameobject, LeftY, RightY)
    static void describeRules(eng::Rules<LiftReception>& rules);

    void onTapDown() override { startSceneRoutine(Open()); }

private:
    eng::Routine Open();
};

}  // namespace game
