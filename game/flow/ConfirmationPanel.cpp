#include "game/flow/ConfirmationPanel.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace game {

void ConfirmationPanel::open(const eng::Behaviour& owner, std::string_view field, eng::SceneObject* panel,
                             eng::SceneObject* background) {
    if (panel) eng::tween::scale(*panel, kOpenScale, kSeconds);
    else eng::log::error(owner.object().path() + ": " + std::string(field) + " is not set in the scene");
    if (background) background->setActive(true);
}

void ConfirmationPanel::close(eng::SceneObject* panel, eng::SceneObject* background) {
    if (panel) eng::tween::scale(*panel, {0, 0, 0}, kSeconds);
    if (background) background->setActive(false);
}

}  // namespace game
