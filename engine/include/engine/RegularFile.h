#pragma once
// Reading a file the game or a tool was pointed at, bounded: only a regular
// file is opened (a FIFO would block forever, a device never ends, a folder is
// not data), its size is checked before anything is read, and at most the limit
// is ever held in memory.
#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

struct RegularFile {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string bytes;  // the whole file when Read
    std::string error;  // why it was not read: "not a regular file", "larger than 8388608 bytes", ...

    bool ok() const { return status == Status::Read; }
};

RegularFile readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace eng
