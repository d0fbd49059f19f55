#pragma once
// Clears the highlight of the eight inventory slots.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"

namespace game {

class UIColorReset : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<UIColorReset> uiColorResetInstance{
        "UIColorReset", "More than one instance of uiColorResetInstance found!"};

    static constexpr int kSlots = 8;

    std::vector<eng::Ref<eng::SceneObject>> resetImagesObject;  // the eight highlight images, 0..7
    EQ_FIELDS(UIColorReset, resetImagesObject)

    static inline int j = 0;  // the slot ResetRemaining() spares
    EQ_CLASS_VALUES(UIColorReset, j)

    void setUp() override;

    // Every highlight back to the unselected tint.
    void ResetColor();
    // The same, sparing slot j.
    void ResetRemaining();

private:
    void resetAllBut(int spared);
};

}  // namespace game
