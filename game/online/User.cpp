/*
 * Builds the record as ordered JSON, whose dump replaces invalid UTF-8 instead of throwing.
 */
#include "game/online/User.h"

#include <nlohmann/json.hpp>

namespace game {

std::string User::toJson() const {
    nlohmann::ordered_json record = {{"deviceId", deviceId}, {"userId", userId}, {"userName", userName}};
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game
