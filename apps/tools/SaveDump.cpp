// eq_savedump: prints save files as readable JSON, so a player or developer can
// see what a save holds; for a file that is not a valid save it says where and
// why, and the exit status is 1.
//
//   eq_savedump FILE...
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/RegularFile.h"
#include "game/save/BinaryFormatter.h"
#include "game/save/RecordSchema.h"

namespace {

// Members print in the order the save holds them.
using Json = nlohmann::ordered_json;

// The shortest decimal that reads back as the same float; JSON has no NaN or
// infinities, so those are spelled out.
Json number(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

Json toJson(const game::SaveData& data) {
    Json objects = Json::array();
    for (const game::ObjectData& o : data.objects) {
        objects.push_back({{"name", o.name},
                           {"id", o.id},
                           {"rotation",
                            {{"x", number(o.rotation.x)},
                             {"y", number(o.rotation.y)},
                             {"z", number(o.rotation.z)},
                             {"w", number(o.rotation.w)}}},
                           {"active", o.active},
                           {"collider", o.collider}});
    }
    Json items = Json::array();
    for (const game::InventoryData& i : data.inventoryObjects) items.push_back({{"name", i.name}});
    return {{"type", "SaveData"}, {"objects", objects}, {"inventoryObjects", items}};
}

Json toJson(const game::ScriptData& data) {
    Json members = Json::object();
    for (const auto& m : game::schema::kScriptDataMembers) members[std::string(m.name)] = data.*m.field;
    return {{"type", "ScriptData"}, {"members", members}};
}

// Prints one file; false when it could not be shown.
bool dumpFile(const std::string& path) {
    // No save is larger than the reader's limit, so nothing larger is read at all.
    const eng::RegularFile file = eng::readRegularFile(path, game::schema::kMaxFileBytes);
    if (!file.ok()) {
        std::cerr << path << ": cannot read the file: " << file.error << '\n';
        return false;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size());
    const auto result = game::BinaryFormatter().deserialize(bytes);
    if (const auto* error = std::get_if<game::NrbfError>(&result)) {
        std::cerr << path << ": not a valid save file: " << error->reason << " (at byte " << error->offset << " of "
                  << bytes.size() << ")\n";
        return false;
    }
    Json out = {{"file", path}};
    out.update(std::visit([](const auto& r) { return toJson(r); }, std::get<game::LoadedRecord>(result)));
    std::cout << out.dump(2) << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: eq_savedump FILE...\n"
                     "Prints each save file as JSON, or says where and why it is not a valid save.\n";
        return 2;
    }
    bool allShown = true;
    for (int i = 1; i < argc; ++i) allShown = dumpFile(argv[i]) && allShown;
    return allShown ? 0 : 1;
}
