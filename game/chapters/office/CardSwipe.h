#pragma once
// The card reader's animation for the scene to start (a button or a binding):
// the card appears, swipes through the reader and goes. The keycard's item
// drop plays its own version; no code calls this.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Operations.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class CardSwipe : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> card;  // the card at the reader
    EQ_FIELDS(CardSwipe, card)

    void StartAnimaion() { startSceneRoutine(Swipe()); }
    EQ_OPERATIONS(CardSwipe, StartAnimaion)

private:
    eng::Routine Swipe();
};

}  // namespace game
