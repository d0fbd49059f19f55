#pragma once
// A two-door cupboard: one tap swings both doors open for good.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class CupboardOpen : public eng::Behaviour {
public:
    static constexpr float kSwingTime = 2;

    eng::Ref<eng::SceneObject> Left, Right;  // the doors
    int zL = 0, zR = 0;                      // their open z angles
    EQ_FIELDS(CupboardOpen, Left, Right, zL, zR)

    void onTapDown() override;
};

}  // namespace game
