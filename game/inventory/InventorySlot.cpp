/*
 * Shows one item in a slot and turns a click on it into the current selection. AddItem() and
 * ClearSlot() set what is shown, while UseItem() lights the slot and has the item hand over its
 * target's name.
 */
#include "game/inventory/InventorySlot.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/UIColorReset.h"
#include "game/camera/Required.h"

namespace game {

void InventorySlot::AddItem(Item* newItem) {
    item = newItem;
    if (!icon) {
        reportUnset(*this, "InventorySlot.icon");
        return;
    }
    icon->picture = newItem ? newItem->icon : std::string();
    icon->enabled = true;
}

void InventorySlot::ClearSlot() {
    item = nullptr;
    if (!icon) return;
    icon->picture.clear();
    icon->enabled = false;
}

void InventorySlot::UseItem() {
    if (!item) return;
    highlight();
    item->Use();
    // Another (or this) item was still selected: only this slot stays lit.
    if (PlayerController::clickedInventory) {
        // The slot's number goes into the shared j before ResetColor() is called.
        UIColorReset::j = slotNumber;
        if (auto* reset = UIColorReset::uiColorResetInstance.get()) reset->ResetColor();
        highlight();
    }
    // Set last, so the test above sees whether something was selected before this click.
    PlayerController::clickedInventory = true;
}

void InventorySlot::onRemoveButton() {
    // Remove() notifies its listeners before it returns, so a redraw may already have given this
    // slot another item or cleared it.
    if (auto* inventory = Inventory::instance.get()) inventory->Remove(item);
}

void InventorySlot::RemoveItem() {
    if (item) item->RemoveItem();
}

void InventorySlot::highlight() {
    const auto& children = object().children();
    auto* image = children.empty() ? nullptr : children.front()->get<eng::Image>();
    if (!image) {
        eng::log::error("InventorySlot on \"" + object().path() + "\": its first child has no highlight image");
        return;
    }
    image->color = swap;
}

}  // namespace game
