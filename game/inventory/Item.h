#pragma once
// A kind of carried object: shared by reference between the pickup object, the
// inventory, the drop target and the save capture, which finds it again by name.
#include <string>

#include "engine/Fields.h"

namespace game {

struct Item {
    std::string name = "New Item";  // identifies the item in the saved inventory
    std::string icon;               // picture shown in an inventory slot
    std::string solName;            // name of the scene object the item is used on
    int dialogueObjectNo = 0;       // dialogue trigger retired when it is picked up
    EQ_RECORD(Item, name, icon, solName, dialogueObjectNo)

    virtual ~Item() = default;

    // Selects the item for the next tap: hands solName to the tap handler.
    virtual void Use();
    // Takes one occurrence of this item out of the inventory.
    void RemoveItem();
};

}  // namespace game
