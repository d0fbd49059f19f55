#pragma once
// The Working room's vent. The screwdriver's drop ("Solution Vent") calls it:
// the two screws turn out one after the other, the cover slides away and the
// paper behind it can be tapped, with taps through the dispatcher held
// meanwhile. A scene routine, on an object outside the rooms.
//
// The cover is switched off once it has slid away: positions are not saved,
// so a reload would put it back over the paper. And since back to the menu
// waits only a few seconds for a reward under way, a save may catch the
// routine half done with the screwdriver already used up: a scene that comes
// back with the first screwdriver shown (the drop had begun) opens the vent
// at once.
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

    static constexpr float kRestoredAfter = 0.2f;  // the scene-object record is applied 0.1 s after start

    void setUp() override { screwOpeninstance.claim(*this); }
    void start() override { startRoutine(FinishRestored()); }
    void startFromDrop() override { StartAnim(); }

    void StartAnim() { startSceneRoutine(Unscrew()); }

private:
    eng::Routine Unscrew();
    eng::Routine FinishRestored();
    void Opened();

    bool running_ = false;
    eng::Routine TurnOut(const eng::Ref<eng::SceneObject>& screw, const eng::Ref<eng::SceneObject>& driver,
                         const char* screwField, const char* driverField);
};

}  // namespace game
