/*
 * Forwards file operations to POSIX and standard library calls without retrying, so callers handle
 * short writes and EINTR themselves.
 */
#include "game/save/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace game {

int FileOps::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileOps::write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileOps::fsync(int fd) { return ::fsync(fd); }
int FileOps::close(int fd) { return ::close(fd); }
int FileOps::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileOps::unlink(const char* path) { return ::unlink(path); }

std::error_code FileOps::createDirectories(const std::filesystem::path& folder) {
    // Passing an error code selects the overload that reports failure through it instead of
    // throwing; an existing folder is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return ec;
}

int FileOps::syncDirectory(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    // Held until after the close, so the descriptor is released whether or not the flush worked.
    const int result = ::fsync(fd);
    ::close(fd);
    return result;
}

FileOps& FileOps::system() {
    static FileOps ops;
    return ops;
}

}  // namespace game
