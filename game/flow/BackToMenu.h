#pragma once
// A chapter's "back to menu" confirmation panel. Yes holds input, lets the
// scene's reward sequences end (a few seconds at most), saves both of the
// scene's records and loads the menu. Leaving is an object routine: the panel
// goes with the scene it leaves.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

class BackToMenu : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> backToMenu;  // the panel
    eng::Ref<eng::SceneObject> background;  // dims the scene behind it
    EQ_FIELDS(BackToMenu, backToMenu, background)

    EQ_OPERATIONS(BackToMenu, OnBackToMenu, YesButton, NoButton)

    void OnBackToMenu();  // opens the panel
    void YesButton();     // saves and goes to the menu; a second press is ignored
    void NoButton();      // closes the panel

private:
    eng::Routine Leaving();
    bool leaving_ = false;
};

}  // namespace game
