#pragma once
// The player's record in the cloud database.
#include <string>

namespace game {

struct User {
    std::string deviceId;  // the device's unique identifier
    std::string userId;    // the game-services player id
    std::string userName;  // the game-services display name

    // Compact JSON, members in this order: {"deviceId":"...","userId":"...","userName":"..."}.
    // Every text is escaped; bytes that are not UTF-8 become U+FFFD.
    std::string toJson() const;
};

}  // namespace game
