#pragma once
#include <sys/types.h>

#include <filesystem>
#include <system_error>

namespace game {

// The file-system calls a save makes, one virtual each, so tests can make any
// one of them fail (a full disk, a lost device) and check nothing is lost.
// The defaults call the operating system.
class FileOps {
public:
    virtual ~FileOps() = default;

    // POSIX conventions: -1 (or a short count) with errno set on failure.
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
    virtual std::error_code createDirectories(const std::filesystem::path& folder);
    // Flushes a folder's entries, so a rename in it survives a power cut.
    virtual int syncDirectory(const char* folder);

    static FileOps& system();
};

}  // namespace game
