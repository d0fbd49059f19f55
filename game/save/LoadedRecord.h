#pragma once
#include <variant>

#include "game/save/SaveData.h"
#include "game/save/ScriptData.h"

namespace game {

// The root object of a save file. Callers take the kind they expect with
// std::get_if; the other kind counts as nothing saved.
using LoadedRecord = std::variant<SaveData, ScriptData>;

}  // namespace game
