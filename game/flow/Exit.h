#pragma once
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneRules.h"

namespace game {

// The menu's exit confirmation panel.
class Exit : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<Exit> exitInstance{"Exit", "More than one instance of exitInstance found!"};

    eng::Ref<eng::SceneObject> exitObject;  // the panel
    eng::Ref<eng::SceneObject> background;  // dims the menu behind it
    EQ_FIELDS(Exit, exitObject, background)
    static void describeRules(eng::Rules<Exit>& rules) {
        rules.required("exitObject", &Exit::exitObject, "set it to the exit confirmation panel");
    }

    void setUp() override { exitInstance.claim(*this); }

    void ExitButton();  // opens the panel
    void YesButton();   // quits
    void NoButton();    // closes the panel
    EQ_OPERATIONS(Exit, ExitButton, YesButton, NoButton)
};

}  // namespace game
