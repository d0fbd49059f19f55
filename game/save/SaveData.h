#pragma once
#include <vector>

#include "game/save/InventoryData.h"
#include "game/save/ObjectData.h"

namespace game {

// Root of a scene-object record: the scene's saved objects and the inventory,
// each in its own order.
struct SaveData {
    std::vector<ObjectData> objects;
    std::vector<InventoryData> inventoryObjects;

    friend bool operator==(const SaveData&, const SaveData&) = default;
};

}  // namespace game
