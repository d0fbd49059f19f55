/*
 * Passes the item's target name to the tap handler, and removes the item through the registered
 * inventory.
 */
#include "game/inventory/Item.h"

#include "game/interaction/PlayerController.h"
#include "game/inventory/Inventory.h"

namespace game {

void Item::Use() { PlayerController::CheckSolution = solName; }

void Item::RemoveItem() {
    if (auto* inventory = Inventory::instance.get()) inventory->Remove(this);
}

}  // namespace game
