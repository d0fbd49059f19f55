#pragma once
// The packing lanes' answer. Every lane arrow asks for the check after its
// move; with the eight boxes at lane 1: 1, 6, lane 2: 2, 3, lane 3: 1, 4 and
// lane 4: 1, 3 (first box, then second), the arrows go dead and the circle
// clue slides out.
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace game {

class CheckPacking : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<CheckPacking> checkPackingInstance{
        "CheckPacking", "More than one instance of checkPackingInstance found!"};

    static constexpr std::array<int, 9> kAnswer{0, 1, 6, 2, 3, 1, 4, 1, 3};
    static constexpr float kClueSlideX = 9.02f;  // the clue's local x once out

    // Slots 1..8: the positions of lane 1 box 1, lane 1 box 2, lane 2 box 1, ..., lane 4 box 2.
    static inline std::array<int, 9> doneLane{};
    EQ_CLASS_VALUES(CheckPacking, doneLane)

    std::vector<eng::Ref<eng::SceneObject>> arrows;     // the eight lane arrows, dead once solved
    std::vector<eng::Ref<eng::SceneObject>> positions;  // four objects hidden once solved
    int once = 0;                                       // 1 once solved in this visit
    eng::Ref<eng::SceneObject> circleClue;              // slides out once solved
    EQ_FIELDS(CheckPacking, arrows, positions, once, circleClue)

    void setUp() override { checkPackingInstance.claim(*this); }

    void Check() { startRoutine(CheckAnswer()); }

private:
    eng::Routine CheckAnswer();
};

}  // namespace game
