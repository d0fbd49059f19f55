#pragma once
// The living room's side table. Released, it opens and closes its four
// drawers one after another, in the order 3, 1, 2, 4, and takes no tap until
// the last has closed. A clue routine: it ends when the room is left, and the
// drawers are closed and the collider on again when the room comes back.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class SideTable : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> drawer1, drawer2, drawer3, drawer4;
    float oldY = -1.537081f;  // a closed drawer's local y
    float newY = -2.5f;       // an open drawer's local y
    EQ_FIELDS(SideTable, drawer1, drawer2, drawer3, drawer4, oldY, newY)

    void onEnable() override;
    void onTapReleased() override;

private:
    eng::Routine OpenDrawers();
};

}  // namespace game
