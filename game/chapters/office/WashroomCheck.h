#pragma once
// The stall doors' answer: the eight doors at 30, -30, 0, 30, 0, 30, -30, -30
// degrees light the three segment-display clues. Registered as
// washroomCheckInstance; a second one warns and is ignored.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"
#include "engine/SceneRules.h"

namespace game {

class WashroomCheck : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<WashroomCheck> washroomCheckInstance{
        "WashroomCheck", "More than one instance of washroomCheckInstance found!"};
    // Each door's state (WashroomDoor.pos), door 0 first.
    static inline std::array<int, 8> WashDoor{3, 3, 3, 3, 3, 3, 3, 3};
    EQ_CLASS_VALUES(WashroomCheck, WashDoor)

    eng::Ref<eng::SceneObject> segments1, segments2, segment3;  // the clues, shown when solved
    std::vector<eng::Ref<eng::SceneObject>> doors = std::vector<eng::Ref<eng::SceneObject>>(8);
    EQ_FIELDS(WashroomCheck, segments1, segments2, segment3, doors)
    static void describeRules(eng::Rules<WashroomCheck>& rules);

    void setUp() override { washroomCheckInstance.claim(*this); }
    void start() override { WashDoor.fill(3); }

    void CheckDoors();
};

}  // namespace game
