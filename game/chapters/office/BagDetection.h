#pragma once
// The bag scanner's animation for the scene to start (a button or a binding):
// the bag appears, rides through the scanner, and the screen shows its
// picture. The bag's item drop plays its own version; no code calls this.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Operations.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class BagDetection : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> Bag;         // the bag on the belt
    eng::Ref<eng::SceneObject> ScreenClue;  // the screen's picture, shown at the end
    EQ_FIELDS(BagDetection, Bag, ScreenClue)

    void StartAnimation() { startSceneRoutine(Scan()); }
    EQ_OPERATIONS(BagDetection, StartAnimation)

private:
    eng::Routine Scan();
};

}  // namespace game
