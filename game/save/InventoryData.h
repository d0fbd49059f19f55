#pragma once
#include <string>

namespace game {

// One inventory entry: the item's name, looked up in the scene's items on restore.
struct InventoryData {
    std::string name;

    friend bool operator==(const InventoryData&, const InventoryData&) = default;
};

}  // namespace game
