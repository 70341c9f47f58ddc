/*
 * Holds a LockFileEx lock on a hidden file beside the target for as long as the object lives.
 * TryLock opens or makes the file and locks it without waiting. The handle is kept in FHandle only
 * after success; after a failed lock it is closed at once, and Refuse keeps the reason unless
 * another holder has the lock.
 */
#include "app/FileAccess.h"
#include "app/FileLock.h"
#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"

#include <filesystem>

#include <windows.h>

namespace {

HANDLE handleOf(std::intptr_t value) {
    return reinterpret_cast<HANDLE>(value);
}

// "C:\data\dates.tsv" gives "C:\data\.dates.tsv.lock".
String lockPathFor(const String& path) {
    const std::filesystem::path target(WideText(path));
    return JoinPath(ParentFolder(path), "." + NarrowText(target.filename().wstring()) + ".lock");
}

} // namespace

TFileLock::~TFileLock() {
    // Closing the handle releases the lock; the hidden file remains.
    if (FHandle != -1)
        CloseHandle(handleOf(FHandle));
}

TFileLock::TResult TFileLock::Refuse(const String& Problem, const String& ProblemJapanese) {
    FProblem = Problem;
    FProblemJapanese = ProblemJapanese;
    return Unavailable;
}

TFileLock::TResult TFileLock::TryLock(const String& Path) {
    // A lock already held is kept, whatever Path this call names.
    if (FHandle != -1)
        return Locked;
    // Shared for reading and writing: the lock, not the sharing mode, says who has the file.
    const HANDLE file =
        CreateFileW(WideText(lockPathFor(Path)).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    // INVALID_HANDLE_VALUE is -1, the same value that marks FHandle as unset.
    if (file == INVALID_HANDLE_VALUE) {
        // The error is read before lockPathFor runs again for the message, as further system calls
        // could replace it.
        const String reason = WindowsErrorText(GetLastError());
        return Refuse("cannot open its lock file " + lockPathFor(Path) + ": " + reason,
                      "ロックファイルを開けません: " + reason);
    }
    // The zeroed offset and a length of 1 lock just the first byte. Windows allows a lock past the
    // end of a file, so an empty lock file will do.
    OVERLAPPED whole{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
        // Read before CloseHandle, which may set another error.
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (error == ERROR_LOCK_VIOLATION)
            return InUse;
        const String reason = WindowsErrorText(error);
        return Refuse("cannot lock " + lockPathFor(Path) + ": " + reason,
                      "ロックできません: " + reason);
    }
    FHandle = reinterpret_cast<std::intptr_t>(file);
    return Locked;
}
