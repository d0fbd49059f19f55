/*
 * Tweens a panel's scale between zero and its open size and switches the background at once,
 * without waiting for the tween.
 */
#include "game/flow/Panel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Tween.h"

namespace game {

void openPanel(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background,
               const eng::SceneObject& owner, std::string_view field) {
    if (eng::SceneObject* p = panel.get())
        eng::tween::scale(*p, kPanelOpenScale, kPanelSeconds);
    else
        eng::log::error(owner.path() + ": " + std::string(field) + " is not set in the scene");
    // Reached even when the panel is unset, so the background still comes up.
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

void closePanel(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background) {
    // Only the scale goes to zero; the panel object is not deactivated.
    if (eng::SceneObject* p = panel.get()) eng::tween::scale(*p, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

}  // namespace game
