/*
 * Keeps the carried items in a vector limited by space and calls the registered listeners after a
 * successful Add() and after every Remove().
 */
#include "game/inventory/Inventory.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

void Inventory::setUp() { instance.claim(*this); }

bool Inventory::Add(Item* item) {
    if (!item) {
        eng::log::error("Inventory on \"" + object().path() + "\": no item to add");
        return false;
    }
    // Compared as signed values, so a space of zero or less refuses every item.
    if (static_cast<int>(items.size()) >= space) return false;
    items.push_back(item);
    notify();
    return true;
}

bool Inventory::Remove(Item* item) {
    // Matches by pointer: removing A from A, B, A leaves B, A.
    if (auto it = std::find(items.begin(), items.end(), item); it != items.end()) items.erase(it);
    notify();
    return true;
}

void Inventory::notify() {
    // A listener may add another; index so the vector may grow meanwhile.
    for (std::size_t i = 0; i < OnItemChangedCallback.size(); ++i) OnItemChangedCallback[i]();
}

}  // namespace game
