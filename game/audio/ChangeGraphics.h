#pragma once
// The options view's three quality buttons: low, medium and high pick quality
// levels 3, 4 and 5. The choice lasts for the run; every run starts on high.
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class ChangeGraphics : public eng::Behaviour {
public:
    static inline int fixedQuality = 3;  // the run's choice: 1 low, 2 medium, 3 high
    EQ_CLASS_VALUES(ChangeGraphics, fixedQuality)

    eng::Ref<eng::SceneObject> low, medium, high;  // the three buttons
    eng::Ref<eng::SceneObject> g1, g2, g3;         // their marks
    int qualityNumber = 0;                         // this button's choice
    EQ_FIELDS(ChangeGraphics, low, medium, high, g1, g2, g3, qualityNumber)

    void setUp() override { apply(fixedQuality); }
    void onTapReleased() override;

    // The engine quality level of a choice; -1 for none.
    static int levelOf(int choice) { return choice >= 1 && choice <= 3 ? choice + 2 : -1; }

private:
    void apply(int choice);
};

}  // namespace game
