#include "game/save/SerializationManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/RegularFile.h"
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

// Whether the game can apply what the file holds. The reader keeps every float
// as written; a rotation that is not finite could only break the object it lands on.
bool isUsable(const LoadedRecord& record) {
    const auto* save = std::get_if<SaveData>(&record);
    return !save || std::all_of(save->objects.begin(), save->objects.end(), [](const ObjectData& o) {
        return QuaternionSerializationSurrogate::isUsable(o.rotation);
    });
}

// What Load makes of a file's bytes: the record, or why it is refused.
std::variant<LoadedRecord, std::string> decode(std::span<const std::uint8_t> bytes) {
    auto result = SerializationManager::GetBinaryFormatter().deserialize(bytes);
    if (const auto* error = std::get_if<NrbfError>(&result)) return error->reason;
    auto& record = std::get<LoadedRecord>(result);
    if (!isUsable(record)) return std::string("an object's rotation is not finite");
    return std::move(record);
}

template <typename Record>
bool saveRecord(std::string_view saveName, const Record& record) {
    if (!isPlainName(saveName)) {
        eng::log::warning("Refused to save under \"" + std::string(saveName) + "\": not a plain file name");
        return false;
    }
    try {
        const std::vector<std::uint8_t> bytes = SerializationManager::GetBinaryFormatter().serialize(record);
        // A save the next load would refuse must not replace one it accepts.
        const auto decoded = decode(bytes);
        if (const auto* why = std::get_if<std::string>(&decoded)) {
            eng::log::warning("Could not save " + std::string(saveName) + ": it would not load again: " + *why);
            return false;
        }
        AtomicFileWriter(fileOps()).replace(SerializationManager::savePath(saveName), bytes);
        return true;
    } catch (const std::exception& e) {
        eng::log::warning("Could not save " + std::string(saveName) + ": " + e.what());
        return false;
    }
}

}  // namespace

bool SerializationManager::Save(std::string_view saveName, const SaveData& saveData) {
    return saveRecord(saveName, saveData);
}

bool SerializationManager::Save(std::string_view saveName, const ScriptData& saveData) {
    return saveRecord(saveName, saveData);
}

std::optional<LoadedRecord> SerializationManager::Load(const std::filesystem::path& path) {
    const eng::RegularFile file = eng::readRegularFile(path, schema::kMaxFileBytes);
    if (file.status == eng::RegularFile::Status::Missing) return std::nullopt;
    if (file.ok()) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
        auto decoded = decode({data, file.bytes.size()});
        if (auto* record = std::get_if<LoadedRecord>(&decoded)) return std::move(*record);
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
}

BinaryFormatter SerializationManager::GetBinaryFormatter() { return BinaryFormatter(); }

std::filesystem::path SerializationManager::saveFolder() { return eng::app::persistentDataPath() / "emberquay"; }

std::filesystem::path SerializationManager::savePath(std::string_view saveName) {
    return saveFolder() / (std::string(saveName) + ".save");
}

void SerializationManager::setFileOps(FileOps* ops) { testFileOps = ops; }

}  // namespace game
