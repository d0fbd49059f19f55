#include "game/save/SerializationManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "game/save/AtomicFileWriter.h"
#include "game/save/RecordSchema.h"

namespace game {
namespace {

FileOps* testFileOps = nullptr;

FileOps& fileOps() { return testFileOps ? *testFileOps : FileOps::system(); }

// Save names come from the scenes and must stay names: a separator or a dot
// entry would reach outside the save folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

template <typename Record>
bool saveRecord(std::string_view saveName, const Record& record) {
    if (!isPlainName(saveName)) {
        eng::log::warning("Refused to save under \"" + std::string(saveName) + "\": not a plain file name");
        return false;
    }
    try {
        const std::vector<std::uint8_t> bytes = SerializationManager::GetBinaryFormatter().serialize(record);
        AtomicFileWriter(fileOps()).replace(SerializationManager::savePath(saveName), bytes);
        eng::app::persistentDataChanged();
        return true;
    } catch (const std::exception& e) {
        eng::log::warning("Could not save " + std::string(saveName) + ": " + e.what());
        return false;
    }
}

// The whole file, or nothing when it cannot be read or is larger than any save.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get())) {
        if (bytes.size() + n > schema::kMaxFileBytes) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// Whether the game can apply what the file holds. The reader keeps every float
// as written; a rotation that is not finite could only break the object it lands on.
bool isUsable(const LoadedRecord& record) {
    const auto* save = std::get_if<SaveData>(&record);
    return !save || std::all_of(save->objects.begin(), save->objects.end(), [](const ObjectData& o) {
        return QuaternionSerializationSurrogate::isUsable(o.rotation);
    });
}

}  // namespace

bool SerializationManager::Save(std::string_view saveName, const SaveData& saveData) {
    return saveRecord(saveName, saveData);
}

bool SerializationManager::Save(std::string_view saveName, const ScriptData& saveData) {
    return saveRecord(saveName, saveData);
}

std::optional<LoadedRecord> SerializationManager::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) return std::nullopt;

    if (const auto bytes = readFile(path)) {
        auto result = GetBinaryFormatter().deserialize(*bytes);
        if (auto* record = std::get_if<LoadedRecord>(&result); record && isUsable(*record)) return std::move(*record);
    }
    eng::log::info("Failed to load file at 0");
    return std::nullopt;
}

void SerializationManager::Delete(std::string_view filename) {
    if (!isPlainName(filename)) {
        eng::log::warning("Refused to delete \"" + std::string(filename) + "\": not a plain file name");
        return;
    }
    const std::filesystem::path file = savePath(filename);
    // A temporary left by a save that was cut short goes with its record.
    for (const std::filesystem::path& p : {file, AtomicFileWriter::temporaryPathFor(file)}) {
        std::error_code ec;
        std::filesystem::remove(p, ec);
        if (ec) eng::log::warning("Could not delete " + p.string() + ": " + ec.message());
    }
    eng::app::persistentDataChanged();
}

BinaryFormatter SerializationManager::GetBinaryFormatter() { return BinaryFormatter(); }

std::filesystem::path SerializationManager::saveFolder() { return eng::app::persistentDataPath() / "emberquay"; }

std::filesystem::path SerializationManager::savePath(std::string_view saveName) {
    return saveFolder() / (std::string(saveName) + ".save");
}

void SerializationManager::setFileOps(FileOps* ops) { testFileOps = ops; }

}  // namespace game
