#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include "game/save/FileOps.h"

namespace game {

// Replaces a file as a whole. The new bytes go to a temporary file beside it,
// are flushed to the device and only then renamed over the old file, so a full
// disk, a failed write or a killed app leaves the old file untouched.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(FileOps& ops) : ops_(ops) {}

    // Creates the folder if needed. Throws std::system_error naming the step
    // that failed; by then the temporary file is gone and the old file whole.
    void replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const;

    static std::filesystem::path temporaryPathFor(const std::filesystem::path& file);

private:
    FileOps& ops_;
};

}  // namespace game
