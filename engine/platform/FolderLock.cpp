/*
 * Holds an exclusive flock through an open descriptor; fd_ is non-negative just while the lock is
 * held.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

FolderLock::~FolderLock() { Release(); }

FolderLock::Result FolderLock::Acquire(const std::string& folder, const std::string& name, std::string& error) {
    Release();
    const std::string path = (std::filesystem::path(folder) / name).string();
    // Close-on-exec keeps the lock out of spawned programs and frees it when
    // Native::RestartProcess replaces this one.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left in a folder that has become read-only still serves.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return Result::Unavailable;
    }
    // The lock belongs to this open file, so a second FolderLock in the same process also gets
    // Busy.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return Result::Busy;
        error = "cannot lock '" + path + "': " + std::strerror(why);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace engine
