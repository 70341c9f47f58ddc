/*
 * Holds an flock on a hidden file beside the target for as long as the object lives. TryLock opens
 * or makes that file, checks what it opened, then locks it without waiting. FHandle is set only
 * once the lock is held; failures before that close the descriptor, and Refuse records the words
 * for those that are not InUse.
 */
#include "app/FileLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

TFileLock::~TFileLock() {
    // Closing the descriptor gives up the lock; the lock file itself stays on the disk.
    if (FHandle >= 0)
        ::close(static_cast<int>(FHandle));
}

TFileLock::TResult TFileLock::Refuse(const String& Problem, const String& ProblemJapanese) {
    FProblem = Problem;
    FProblemJapanese = ProblemJapanese;
    return Unavailable;
}

TFileLock::TResult TFileLock::TryLock(const String& Path) {
    // An object holds one lock: a second call answers Locked whatever Path it names.
    if (FHandle >= 0)
        return Locked;
    const std::filesystem::path target(Path);
    // "/data/dates.tsv" gives "/data/.dates.tsv.lock"; a bare "dates.tsv" has no parent, so "."
    // stands in for it.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const String lockPath = (folder / ("." + target.filename().string() + ".lock")).string();
    // Not following a link, and not waiting on a FIFO put in its place.
    const int fd = ::open(lockPath.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0 && errno == ELOOP)
        return Refuse("its lock file " + lockPath + " is a symbolic link",
                      "ロックファイルがシンボリックリンクです");
    // With O_CREAT a missing file is made, so ENOENT points to the folder.
    if (fd < 0 && errno == ENOENT)
        return Refuse("the folder " + folder.string() + " does not exist", "フォルダがありません");
    if (fd < 0) {
        const String reason = std::strerror(errno);
        return Refuse("cannot open its lock file " + lockPath + ": " + reason,
                      "ロックファイルを開けません: " + reason);
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the one that will be locked.
    // A failed fstat counts as not regular, and st_uid is then not looked at.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || st.st_uid != ::geteuid()) {
        ::close(fd);
        return regular ? Refuse("its lock file " + lockPath + " belongs to another user",
                                "ロックファイルが他のユーザーのものです")
                       : Refuse("its lock file " + lockPath + " is not a regular file",
                                "ロックファイルが通常のファイルではありません");
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK, where the call would otherwise
    // wait.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return InUse;
        return Refuse("cannot lock " + lockPath + ": " + std::strerror(error),
                      String("ロックできません: ") + std::strerror(error));
    }
    FHandle = fd;
    return Locked;
}
