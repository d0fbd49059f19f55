#pragma once
// One of the four wire junctions between the battery and the lamp. Each tap
// shows the junction's next wire piece; when the four show the pieces that
// join one wire from the battery to the lamp, the lamp lights and the door
// beside it opens. Every junction must have been tapped since the chapter
// started: an untouched junction's slot holds 0.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class LightJoin : public eng::Behaviour {
public:
    static constexpr int kJunctions = 4;
    // What each junction's slot holds when it shows its answer piece: the piece after it.
    static constexpr std::array<int, kJunctions> kAnswer{4, 1, 2, 3};

    static inline std::array<int, kJunctions + 1> lightJoinValues{};  // slots 1..4: each junction's i; slot 0 unused
    EQ_CLASS_VALUES(LightJoin, lightJoinValues)

    eng::Ref<eng::SceneObject> wire1, wire2, wire3, wire4;  // the junction's pieces; one shows at a time
    int i = 1;          // the piece the next tap shows
    int wireValue = 0;  // this junction's slot in lightJoinValues
    eng::Ref<eng::SceneObject> lightObject;   // the lamp, shown when solved
    eng::Ref<eng::SceneObject> Door;          // the door leaf that swings open
    eng::Ref<eng::SceneObject> DoorCollider;  // its walk-through tap target
    std::vector<eng::Ref<eng::SceneObject>> leftObjects;  // entries 0..3: the junctions
    EQ_FIELDS(LightJoin, wire1, wire2, wire3, wire4, i, wireValue, lightObject, Door, DoorCollider, leftObjects)
    static void describeRules(eng::Rules<LightJoin>& rules);

    void onTapDown() override;
    void LightJoinCheck();
};

}  // namespace game
