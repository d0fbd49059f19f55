/*
 * Toggles a drop menu: zoomOut at 1 makes the next call open it to full scale and store 0, while
 * another value folds its width to 0 and stores 1.
 */
#include "game/flow/UIButtonMenu.h"

#include "engine/Log.h"
#include "engine/Tween.h"

namespace game {

void UIButtonMenu::ZoomOut() {
    const bool open = zoomOut == 1;
    if (eng::SceneObject* menu = dropMenu.get())
        eng::tween::scale(*menu, open ? eng::Vec3{1, 1, 1} : eng::Vec3{0, 1, 1}, kDropTime);
    else
        eng::log::error("UIButtonMenu on " + object().path() + ": dropMenu is not set in the scene");
    if (eng::SceneObject* dim = background.get()) dim->setActive(open);
    zoomOut = open ? 0 : 1;
}

}  // namespace game
