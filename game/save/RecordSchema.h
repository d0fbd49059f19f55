#pragma once
// The names the record format carries for the game's record classes: written by
// NrbfWriter, the only names NrbfReader accepts. They are what the peer program
// in the tests declares, so the standard formatter reads and writes the same files.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/ObjectData.h"
#include "game/save/ScriptData.h"

namespace game::schema {

inline constexpr std::string_view kGameLibrary =
    "Emberquay, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kEngineLibrary =
    "EmberquayEngine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kSaveData = "SaveData";
inline constexpr std::string_view kObjectData = "ObjectData";
inline constexpr std::string_view kInventoryData = "InventoryData";
inline constexpr std::string_view kScriptData = "ScriptData";
inline constexpr std::string_view kObjectDataArray = "ObjectData[]";
inline constexpr std::string_view kInventoryDataArray = "InventoryData[]";
inline constexpr std::string_view kQuaternion = "EmberquayEngine.Quaternion";

// The runtime's generic list of a game class: "System.Collections.Generic.List`1[[E, lib]]".
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view kListSuffix = "]]";
inline std::string listOf(std::string_view element) {
    return std::string(kListPrefix) + std::string(element) + ", " + std::string(kGameLibrary) +
           std::string(kListSuffix);
}
// Any assembly after the element name is accepted: files keep loading across
// builds whose library name or version differs.
inline bool isListOf(std::string_view name, std::string_view element) {
    if (!name.starts_with(kListPrefix) || !name.ends_with(kListSuffix)) return false;
    name.remove_prefix(kListPrefix.size());
    name.remove_suffix(kListSuffix.size());
    if (!name.starts_with(element) || !name.substr(element.size()).starts_with(", ")) return false;
    return name.find_first_of("[]") == std::string_view::npos;
}

inline constexpr std::array<std::string_view, 2> kSaveDataMembers{"objects", "inventoryObjects"};
inline constexpr std::array<std::string_view, 3> kListMembers{"_items", "_size", "_version"};
inline constexpr std::array<std::string_view, 5> kObjectDataMembers{"name", "id", "rotation", "active",
                                                                    "collider"};
inline constexpr std::array<std::string_view, 1> kInventoryDataMembers{"name"};

struct ScriptMember {
    std::string_view name;
    std::int32_t ScriptData::*field;
};
inline constexpr std::array<ScriptMember, 13> kScriptDataMembers{{
    {"chairCheck", &ScriptData::chairCheck},
    {"guitarCheck", &ScriptData::guitarCheck},
    {"knobCheck", &ScriptData::knobCheck},
    {"blockGame", &ScriptData::blockGame},
    {"MorseAudio", &ScriptData::MorseAudio},
    {"doneCupboard", &ScriptData::doneCupboard},
    {"bookdone", &ScriptData::bookdone},
    {"shipi1", &ScriptData::shipi1},
    {"shipi2", &ScriptData::shipi2},
    {"pieceDone", &ScriptData::pieceDone},
    {"waterDone", &ScriptData::waterDone},
    {"chapterOpen", &ScriptData::chapterOpen},
    {"reviewDone", &ScriptData::reviewDone},
}};

// What the reader accepts and the writer must therefore never exceed.
inline constexpr std::size_t kMaxFileBytes = 8u << 20;
inline constexpr std::size_t kMaxNameBytes = 1024;     // class, member and library names
inline constexpr std::size_t kMaxStringBytes = 65536;  // string values
inline constexpr std::int32_t kMaxArrayLength = 1 << 20;

}  // namespace game::schema
