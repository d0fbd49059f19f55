/*
 * Opens and closes a panel by tweening its scale, so a closed panel is shrunk to nothing rather
 * than switched off. The background switches at once, ahead of the scaling.
 */
#include "game/flow/ConfirmationPanel.h"

#include "engine/Tween.h"
#include "game/camera/Required.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
constexpr float kPanelSeconds = 0.2f;
}  // namespace

void openConfirmation(const eng::Component& owner, const eng::Ref<eng::SceneObject>& panel,
                      const eng::Ref<eng::SceneObject>& background, const char* field) {
    // Only the panel goes through required(), with the owner and field name; an unset background
    // is skipped silently.
    if (eng::SceneObject* shown = required(panel, owner, field)) eng::tween::scale(*shown, kOpenScale, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

void closeConfirmation(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background) {
    if (eng::SceneObject* shown = panel.get()) eng::tween::scale(*shown, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

}  // namespace game
