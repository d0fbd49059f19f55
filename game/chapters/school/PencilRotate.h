#pragma once
// The pencil holder by the pool door. A tap turns the selected pencil on by
// 30 degrees; the three pencils at 120, 210 and 300 degrees open the pool door.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class PencilRotate : public eng::Behaviour {
public:
    static constexpr int kStep = 30;
    static constexpr std::array<int, 3> kAnswer{120, 210, 300};

    static inline std::array<int, 4> rotationValues{};  // slots 1..3: each pencil's angle; slot 0 unused
    EQ_CLASS_VALUES(PencilRotate, rotationValues)

    std::vector<eng::Ref<eng::SceneObject>> pencilObjects;  // slots 1..3: the pencils; slot 0 unused
    eng::Ref<eng::SceneObject> arrow1, arrow2, arrow3;       // the pencil markers
    eng::Ref<eng::SceneObject> swimmingDoor;                 // the pool door leaf
    eng::Ref<eng::SceneObject> swimmingDoorCollider;         // its walk-through, shown when solved
    EQ_FIELDS(PencilRotate, pencilObjects, arrow1, arrow2, arrow3, swimmingDoor, swimmingDoorCollider)
    static void describeRules(eng::Rules<PencilRotate>& rules);

    void onTapDown() override;
    void CheckRotationValues();
};

}  // namespace game
