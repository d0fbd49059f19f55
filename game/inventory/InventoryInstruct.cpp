/*
 * Walks the player through two explanation panels: ShowHide() opens the first with its button, and
 * UIClick() picks the next step from the class-wide num. The last step writes the settings key
 * that makes later ShowHide() calls return at once.
 */
#include "game/inventory/InventoryInstruct.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneRules.h"

namespace game {

namespace {
void setActive(const eng::Ref<eng::SceneObject>& target, bool active, const eng::SceneObject& owner,
               const char* field) {
    if (target)
        target->setActive(active);
    else
        eng::log::error(eng::lacks(owner, std::string("InventoryInstruct.") + field, "set it in the scene"));
}
}  // namespace

void InventoryInstruct::setUp() { inventoryInstructInstance.claim(*this); }

void InventoryInstruct::ShowHide() {
    if (eng::settings::hasKey(kSettingsKey)) return;
    setActive(hide, true, object(), "hide");
    setActive(button, true, object(), "button");
}

void InventoryInstruct::UIClick() {
    // Any other value, such as the initial 0, makes the click do nothing.
    if (num == 1)
        ShowUnhide();
    else if (num == 2)
        HideEverything();
}

void InventoryInstruct::ShowUnhide() {
    setActive(hide, false, object(), "hide");
    setActive(unhide, true, object(), "unhide");
    // Sends the next UIClick() to HideEverything().
    num = 2;
}

void InventoryInstruct::HideEverything() {
    eng::settings::setInt(kSettingsKey, 1);
    setActive(unhide, false, object(), "unhide");
    setActive(button, false, object(), "button");
}

}  // namespace game
