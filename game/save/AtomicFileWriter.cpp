#include "game/save/AtomicFileWriter.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace game {
namespace {

[[noreturn]] void failed(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

std::filesystem::path AtomicFileWriter::temporaryPathFor(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

void AtomicFileWriter::replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path folder = file.parent_path();
    if (const std::error_code ec = ops_.createDirectories(folder))
        failed(ec.value(), "creating the folder " + folder.string());

    const std::filesystem::path temp = temporaryPathFor(file);
    // A temporary left by a killed app is simply overwritten.
    const int fd = ops_.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // errno is taken at once: building the message may allocate, and that may set it.
    if (fd < 0) {
        const int e = errno;
        failed(e, "creating " + temp.string());
    }

    const auto abandon = [&](int error, const std::string& what, bool open) {
        if (open) ops_.close(fd);
        ops_.unlink(temp.c_str());
        failed(error, what);
    };

    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ops_.write(fd, bytes.data() + done, bytes.size() - done);
        const int e = n < 0 ? errno : ENOSPC;
        if (e == EINTR) continue;
        if (n <= 0) abandon(e, "writing " + temp.string(), true);
        done += static_cast<std::size_t>(n);
    }
    if (ops_.fsync(fd) != 0) {
        const int e = errno;
        abandon(e, "flushing " + temp.string(), true);
    }
    if (ops_.close(fd) != 0) {
        const int e = errno;
        abandon(e, "closing " + temp.string(), false);
    }
    if (ops_.rename(temp.c_str(), file.c_str()) != 0) {
        const int e = errno;
        abandon(e, "renaming " + temp.string() + " to " + file.string(), false);
    }
    // The new file is whole in place now; a failed folder flush only risks the
    // rename itself on a power cut, which leaves the old file, so it is no failure.
    ops_.syncDirectory(folder.c_str());
}

}  // namespace game
