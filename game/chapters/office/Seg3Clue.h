#pragma once
// A printer that, tapped, prints a clue sheet out of its slot, then offers a
// close-look target on it. A scene routine: leaving the room does not stop it.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class Seg3Clue : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> Seg3;           // the printed sheet
    eng::Ref<eng::SceneObject> focusCollider;  // its close-look target
    EQ_FIELDS(Seg3Clue, Seg3, focusCollider)

    void onTapDown() override;

private:
    eng::Routine Print();
};

}  // namespace game
