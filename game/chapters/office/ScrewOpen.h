#pragma once
// The Working room's vent. The screwdriver's drop ("Solution Vent") calls it:
// the two screws turn out one after the other, the cover slides away and the
// paper behind it can be tapped, with taps through the dispatcher held
// meanwhile. A scene routine, on an object outside the rooms.
//
// The cover is switched off once it has slid away: positions are not saved,
// so a reload would put it back over the paper.
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"
#include "game/inventory/DropAnimation.h"

namespace game {

class ScrewOpen : public DropAnimation {
public:
    eng::Ref<eng::SceneObject> screw1, screw2;
    eng::Ref<eng::SceneObject> Vent;   // the cover
    eng::Ref<eng::SceneObject> Paper;  // behind the cover; its collider comes on at the end
    eng::Ref<eng::SceneObject> screwDriver1, screwDriver2;  // shown at the first and second screw, and left there
    EQ_FIELDS(ScrewOpen, screw1, screw2, Vent, Paper, screwDriver1, screwDriver2)
    static void describeRules(eng::Rules<ScrewOpen>& rules);

    void setUp() override { screwOpeninstance.claim(*this); }
    void startFromDrop() override { StartAnim(); }

    void StartAnim() { startSceneRoutine(Unscrew()); }

private:
    eng::Routine Unscrew();
    eng::Routine TurnOut(const eng::Ref<eng::SceneObject>& screw, const eng::Ref<eng::SceneObject>& driver,
                         const char* screwField, const char* driverField);
};

}  // namespace game
