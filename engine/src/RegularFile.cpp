/*
 * Reads a whole regular file into memory up to a size limit, and tells a missing file apart from
 * one refused for another reason. Type and size are checked on the open descriptor, not on the
 * path, so the checks and the reads concern the same file.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {
namespace {

RegularFile refused(std::string why) { return {RegularFile::Status::Refused, {}, std::move(why)}; }

}  // namespace

RegularFile readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so opening a FIFO returns at once instead of waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return {RegularFile::Status::Missing, {}, std::strerror(errno)};
        return refused(std::strerror(errno));
    }
    // Closes the descriptor on each return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return refused(S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return refused(tooLarge);

    RegularFile result{RegularFile::Status::Read, {}, {}};
    // One byte past the limit tells a file that grew since the check.
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t have = 0;
    while (have < result.bytes.size()) {
        const ssize_t n = ::read(fd, result.bytes.data() + have, result.bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(std::strerror(errno));
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
        if (have > maxBytes) return refused(tooLarge);
        // With a limit of 10 and a file first seen at 4 bytes, the buffer starts at 5 and grows to
        // 10, then 11; an eleventh byte means refusal.
        if (have == result.bytes.size()) result.bytes.resize(std::min(result.bytes.size() * 2, maxBytes + 1));
    }
    result.bytes.resize(have);
    return result;
}

}  // namespace eng
