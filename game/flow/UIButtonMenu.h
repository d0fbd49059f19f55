#pragma once
// The drop-down menu button: each press opens or closes the menu.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class UIButtonMenu : public eng::Behaviour {
public:
    static constexpr float kDropTime = 0.2f;

    eng::Ref<eng::SceneObject> dropMenu;    // the menu, grown from zero width
    eng::Ref<eng::SceneObject> background;  // dims the scene while open
    int zoomOut = 1;                        // 1 = closed, 0 = open
    EQ_FIELDS(UIButtonMenu, dropMenu, background, zoomOut)

    void ZoomOut();
    EQ_OPERATIONS(UIButtonMenu, ZoomOut)
};

}  // namespace game
