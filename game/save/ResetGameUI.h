#pragma once
// The confirmation panel of the reset of all progress.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneRules.h"
#include "engine/SceneObject.h"

namespace game {

class ResetGameUI : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<ResetGameUI> resetGameUIInstance{
        "ResetGameUI", "More than one instance of resetGameUIInstance found!"};

    eng::Ref<eng::SceneObject> resetObject;  // the confirmation panel
    eng::Ref<eng::SceneObject> background;   // dims the menu behind it
    EQ_FIELDS(ResetGameUI, resetObject, background)
    static void describeRules(eng::Rules<ResetGameUI>& rules) {
        rules.required("resetObject", &ResetGameUI::resetObject, "set it to the reset confirmation panel");
    }

    void setUp() override { resetGameUIInstance.claim(*this); }

    void ResetButton();  // opens the panel
    void YesButton();    // deletes every save file, then closes the panel
    void NoButton();     // closes the panel
    EQ_OPERATIONS(ResetGameUI, ResetButton, YesButton, NoButton)
};

}  // namespace game
