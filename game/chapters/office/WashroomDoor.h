#pragma once
// One of the eight washroom stall doors. A tap swings it on: straight, then
// -30 degrees, then 30, then straight again; its state goes into
// WashroomCheck.WashDoor and the doors' pattern is tested. The door goes to
// the absolute angle of its state.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace game {

class WashroomDoor : public eng::Behaviour {
public:
    int pos = 3;          // 3 straight, 1 at -30 degrees, 2 at 30 degrees
    int arrayNumber = 0;  // the door's slot in WashroomCheck.WashDoor, 0 to 7
    EQ_FIELDS(WashroomDoor, pos, arrayNumber)
    static void describeRules(eng::Rules<WashroomDoor>& rules);

    void onTapDown() override;
};

}  // namespace game
