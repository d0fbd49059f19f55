#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "game/save/BinaryFormatter.h"
#include "game/save/FileOps.h"
#include "game/save/LoadedRecord.h"

namespace game {

// Writes, reads and deletes the save files: persistent data folder +
// "/emberquay/" + save name + ".save", one record each. It keeps no state, so
// every operation is static and needs no instance.
class SerializationManager : public eng::Behaviour {
public:
    // Writes the record as the whole file of that save name. The old file is
    // replaced only once the new one is complete on the device; on any failure
    // it stays as it was, a warning is logged and the result is false.
    static bool Save(std::string_view saveName, const SaveData& saveData);
    static bool Save(std::string_view saveName, const ScriptData& saveData);

    // Reads the record at the full path. Empty, without a message, when there
    // is no file; empty with the information "Failed to load file at 0" when
    // the file cannot be read as a record (it stays on disk for the next save).
    static std::optional<LoadedRecord> Load(const std::filesystem::path& path);

    // Deletes the file of that save name; a missing file is no error.
    static void Delete(std::string_view filename);

    static BinaryFormatter GetBinaryFormatter();

    static std::filesystem::path saveFolder();
    static std::filesystem::path savePath(std::string_view saveName);

    // Tests put a file layer that fails on cue here; nullptr restores the system's.
    static void setFileOps(FileOps* ops);

    EQ_FIELDS(SerializationManager)
};

}  // namespace game
