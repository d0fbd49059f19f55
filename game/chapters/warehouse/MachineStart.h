#pragma once
// The stamping machine's start plate: one tap makes the stamp strike seven
// times; then the big stamped hexagon goes and the clue under it can be
// tapped. The strikes play as a scene routine, so leaving the room midway
// still brings the clue out.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class MachineStart : public eng::Behaviour {
public:
    static constexpr int kStrikes = 7;
    static constexpr float kDownZ = 0.608f, kUpZ = 0.7f;  // the stamp's local z struck and raised

    eng::Ref<eng::SceneObject> tip;         // the stamp, moving along its local z
    eng::Ref<eng::SceneObject> HexagonBig;  // hidden at the end
    eng::Ref<eng::SceneObject> ClueObject;  // its collider comes on at the end
    EQ_FIELDS(MachineStart, tip, HexagonBig, ClueObject)

    void onTapDown() override { startSceneRoutine(Stamp()); }

private:
    eng::Routine Stamp();
};

}  // namespace game
