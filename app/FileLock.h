#pragma once
// An advisory lock that says a file is in use by one program: an flock on a hidden file beside
// it (".dates.tsv.lock"), since the file itself is replaced at every save. The system releases
// it when the program ends, however it ends.

#include "platform/rtl/String.h"

class TFileLock {
public:
    TFileLock() = default;
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    enum TResult { Locked, InUse, Unavailable };
    // Takes the lock for Path without waiting. Unavailable: the lock file cannot be made (a
    // folder that is not writable, where nothing could be saved either).
    TResult TryLock(const String& Path);

private:
    int FFd = -1;
};
