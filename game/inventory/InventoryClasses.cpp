/*
 * Registers the inventory's types with the class registry, so that a scene file can refer to them.
 */
#include "engine/ClassRegistry.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryInstruct.h"
#include "game/inventory/InventorySlot.h"
#include "game/inventory/InventoryUI.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemPickup.h"
#include "game/inventory/SolutionItem.h"
#include "game/inventory/UIColorReset.h"

namespace game {

// The inventory classes scene files may name.
void registerInventoryClasses(eng::ClassRegistry& registry) {
    // Item is a plain record rather than a Behaviour, so it goes through addRecord; a new
    // component class needs its own addComponent line here.
    registry.addRecord<Item>();
    registry.addComponent<Inventory>();
    registry.addComponent<ItemPickup>();
    registry.addComponent<InventoryUI>();
    registry.addComponent<InventorySlot>();
    registry.addComponent<UIColorReset>();
    registry.addComponent<InventoryInstruct>();
    registry.addComponent<SolutionItem>();
}

}  // namespace game
