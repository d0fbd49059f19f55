#include "game/inventory/InventoryUI.h"

#include "engine/Log.h"
#include "game/camera/Required.h"

namespace game {

namespace {
// The slots of the active objects below (and at) the parent, depth first.
void collectSlots(eng::SceneObject& o, std::vector<eng::Ref<InventorySlot>>& out) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (auto* slot = dynamic_cast<InventorySlot*>(c.get())) out.emplace_back(slot);
    for (eng::SceneObject* child : o.children()) collectSlots(*child, out);
}
}  // namespace

void InventoryUI::start() {
    inventory = Inventory::instance.get();
    if (inventory)
        // The panel may go before the inventory does; a stale handle skips the redraw.
        inventory->OnItemChangedCallback.push_back([ui = eng::Ref<InventoryUI>(this)] {
            if (ui) ui->UpdateUI();
        });
    slots.clear();
    if (!itemsParent) {
        reportUnset(*this, "InventoryUI.itemsParent");
        return;
    }
    collectSlots(*itemsParent, slots);
}

void InventoryUI::UpdateUI() {
    if (!inventory) return;
    const auto& items = inventory->items;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (!slots[k]) continue;
        if (k < items.size())
            slots[k]->AddItem(items[k]);
        else
            slots[k]->ClearSlot();
    }
}

}  // namespace game
