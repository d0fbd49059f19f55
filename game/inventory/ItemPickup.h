#pragma once
// A scene object the player can carry away; tapped through the tap handler
// (tag "Pickup Item").
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"
#include "game/inventory/Item.h"

namespace game {

class ItemPickup : public eng::Behaviour {
public:
    Item* item = nullptr;  // the item it gives
    EQ_FIELDS(ItemPickup, item)
    static void describeRules(eng::Rules<ItemPickup>& rules);

    // Plays "Pickup Item" and adds the item; on success (with input on) retires
    // the item's dialogue trigger and switches this object off.
    void Pickup();
};

}  // namespace game
