/*
 * Takes an exclusive flock on a hidden file beside the target and holds it by keeping the
 * descriptor open until the object is destroyed.
 */
#include "app/FileLock.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TFileLock::~TFileLock() {
    if (FFd >= 0)
        ::close(FFd);
}

TFileLock::TResult TFileLock::TryLock(const String& Path) {
    if (FFd >= 0)
        return Locked;
    const std::filesystem::path target(Path);
    const std::filesystem::path lockPath =
        target.parent_path() / ("." + target.filename().string() + ".lock");
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close can change errno; only EWOULDBLOCK means that another holder has the
        // lock.
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return inUse ? InUse : Unavailable;
    }
    FFd = fd;
    return Locked;
}
