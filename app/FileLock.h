#pragma once
// An advisory lock that says a file is in use by one program, on a hidden file beside it
// (".dates.tsv.lock"), since the file itself is replaced at every save: an flock on POSIX
// (FileLockPosix.cpp), LockFileEx on Windows (FileLockWindows.cpp). The system releases it
// when the program ends, however it ends.

#include "platform/rtl/String.h"

#include <cstdint>

class TFileLock {
public:
    TFileLock() = default;
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    enum TResult { Locked, InUse, Unavailable };
    // Takes the lock for Path without waiting. Unavailable: the lock file cannot be opened or
    // made (a folder that is not there or not writable), or is one another program could hold
    // the lock through without us seeing it: a link, no regular file, another user's.
    TResult TryLock(const String& Path);
    // Why the lock was Unavailable, in English (with the lock file's path) and in Japanese.
    const String& Problem() const { return FProblem; }
    const String& ProblemJapanese() const { return FProblemJapanese; }

private:
    TResult Refuse(const String& Problem, const String& ProblemJapanese);

    std::intptr_t FHandle = -1; // the descriptor; on Windows the HANDLE
    String FProblem;
    String FProblemJapanese;
};
