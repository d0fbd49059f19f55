#pragma once
// The two-step first-time explanation of the inventory bar. Once its second
// step has been passed, the settings key "InvInst" keeps it from showing again.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"

namespace game {

class InventoryInstruct : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<InventoryInstruct> inventoryInstructInstance{
        "InventoryInstruct", "More than one inventoryInstructInstance found!"};

    static constexpr const char* kSettingsKey = "InvInst";

    eng::Ref<eng::SceneObject> hide;    // first explanation panel
    eng::Ref<eng::SceneObject> unhide;  // second explanation panel
    eng::Ref<eng::SceneObject> button;  // steps the explanation
    EQ_FIELDS(InventoryInstruct, hide, unhide, button)

    static inline int num = 0;  // 1 = first panel shown, 2 = second panel shown
    EQ_CLASS_VALUES(InventoryInstruct, num)

    void setUp() override;

    void ShowHide();
    void ShowUnhide();
    void HideEverything();
    void UIClick();

    EQ_OPERATIONS(InventoryInstruct, UIClick)
};

}  // namespace game
