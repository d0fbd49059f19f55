#pragma once
// The inventory bar's panel: redraws its slots whenever the inventory changes.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneObject.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventorySlot.h"

namespace game {

class InventoryUI : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> itemsParent;  // parent of the slot objects
    EQ_FIELDS(InventoryUI, itemsParent)

    eng::Ref<Inventory> inventory;             // the registered inventory, at start
    std::vector<eng::Ref<InventorySlot>> slots;  // under itemsParent, in hierarchy order, at start

    void start() override;
    // The carried items packed from the first slot, in pickup order; the rest cleared.
    void UpdateUI();
};

}  // namespace game
