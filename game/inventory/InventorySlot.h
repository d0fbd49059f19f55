#pragma once
// One slot of the inventory bar, on the slot's button.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "game/inventory/Item.h"

namespace game {

class InventorySlot : public eng::Behaviour {
public:
    eng::Ref<eng::Image> icon;                           // shows the item's icon
    int slotNumber = 0;                                  // index 0..7 among UIColorReset's images
    eng::Color swap{0.5320755f, 1.0f, 0.8362265f, 0.7f};  // highlight of a selected slot
    EQ_FIELDS(InventorySlot, icon, slotNumber, swap)

    Item* item = nullptr;  // the item shown; none when empty

    void AddItem(Item* newItem);
    void ClearSlot();
    // Selects the slot's item for the next tap on the scene.
    void UseItem();
    // Takes the slot's item out of the inventory.
    void onRemoveButton();
    void RemoveItem();

    EQ_OPERATIONS(InventorySlot, UseItem, onRemoveButton)

private:
    void highlight();
};

}  // namespace game
