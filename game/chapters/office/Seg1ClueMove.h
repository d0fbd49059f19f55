#pragma once
// A clue piece that, tapped, slides down and out towards the player and is
// then replaced by its resting copy and a close-look target. A scene routine:
// leaving the room does not stop it half way.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class Seg1ClueMove : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> focusCollider;  // the piece's close-look target
    eng::Ref<eng::SceneObject> dublicate;      // its resting copy
    EQ_FIELDS(Seg1ClueMove, focusCollider, dublicate)

    void onTapDown() override { startSceneRoutine(Slide()); }

private:
    eng::Routine Slide();
};

}  // namespace game
