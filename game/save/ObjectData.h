#pragma once
#include <string>

#include "engine/Math.h"

namespace game {

// One saved scene object. Members stay in this order: the record format writes
// them in declaration order.
struct ObjectData {
    std::string name;
    // Name, a blank, a random number and the list index; kept for people who read
    // the file, never read back by the game.
    std::string id;
    eng::Quat rotation;
    bool active = false;
    bool collider = false;  // false for an object without a collider

    friend bool operator==(const ObjectData&, const ObjectData&) = default;
};

}  // namespace game
