#pragma once
// The carried items, oldest first, with listeners told after every change.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "game/inventory/Item.h"

namespace game {

class Inventory : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<Inventory> instance{"Inventory", "More than one instance of Inventory found!"};

    using OnItemChanged = std::function<void()>;

    int space = 8;                                   // capacity
    EQ_FIELDS(Inventory, space)

    std::vector<Item*> items;                        // the same record may occur more than once
    std::vector<OnItemChanged> OnItemChangedCallback;  // called in the order added

    void setUp() override;

    // Appends the item when there is room; false (and no notification) when full.
    bool Add(Item* item);
    // Removes the first occurrence, if any, and notifies; always true.
    bool Remove(Item* item);

private:
    void notify();
};

}  // namespace game
