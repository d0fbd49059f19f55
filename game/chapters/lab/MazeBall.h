#pragma once
// The maze's ball. When it rolls into the end, it vanishes and the canteen
// door opens.
#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class MazeBall : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> CanteenDoor;          // swings open at the end
    eng::Ref<eng::SceneObject> CanteenDoorCollider;  // its walk-through tap target, shown then
    eng::Ref<eng::SceneObject> CanteenDoorUi;        // its locked prompt, hidden then
    EQ_FIELDS(MazeBall, CanteenDoor, CanteenDoorCollider, CanteenDoorUi)
    static void describeRules(eng::Rules<MazeBall>& rules) {
        rules.required("CanteenDoor", &MazeBall::CanteenDoor, "set it to the canteen's door");
        rules.required("CanteenDoorCollider", &MazeBall::CanteenDoorCollider,
                       "set it to the door's walk-through tap target");
        rules.required("CanteenDoorUi", &MazeBall::CanteenDoorUi, "set it to the door's locked prompt");
    }

    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine ReachedEnd();
};

}  // namespace game
