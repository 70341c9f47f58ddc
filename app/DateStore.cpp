/*
 * Ties the dates' file to its lock, its save path and the notice for the user. The constructor
 * locks first and reads second; a failed read goes to RedirectSaves, which moves FSavePath to
 * another name while FPath stays on the file that was opened. Save then writes to FSavePath unless
 * the store is read-only.
 */
#include "app/DateStore.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Far more than any list of dates typed by hand; anything larger is not such a list.
constexpr off_t largestFile = 16 * 1024 * 1024;

String homeFolder() {
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    throw EFileError("cannot find the home folder: HOME is not set");
}

// Raises EFileError for a file that exists but cannot be read; false when it does not exist.
bool readFile(const String& path, String& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        return false;
    if (fd < 0)
        throw EFileError(String("cannot read it: ") + std::strerror(errno));
    struct stat st {};
    // Asked of the open descriptor and not of the path, so the file checked is the file read.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regular || st.st_size > largestFile) {
        ::close(fd);
        throw EFileError(!regular ? "it is not a file" : "it is too large to be a list of dates");
    }
    text.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Kept before close can change it; it has a meaning only when n is negative, not at
            // the end of the file.
            const int error = errno;
            ::close(fd);
            if (n < 0)
                throw EFileError(String("cannot read it: ") + std::strerror(error));
            return true;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        // The file may grow after fstat gave its size, so the limit is applied to what was really
        // read.
        if (static_cast<off_t>(text.size()) > largestFile) {
            ::close(fd);
            throw EFileError("it is too large to be a list of dates");
        }
    }
}

bool exists(const String& path) {
    struct stat st {};
    // lstat does not follow links, so a dangling link still counts as a taken name.
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

} // namespace

String DefaultDatesPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const fs::path base = dataHome && fs::path(dataHome).is_absolute()
                              ? fs::path(dataHome)
                              : fs::path(homeFolder()) / ".local" / "share";
    return (base / "wz-date-entry" / "dates.tsv").string();
}

TDateStore::TDateStore(const String& Path, bool IsDefaultPath) : FPath(Path), FSavePath(Path) {
    // The folders must be there before TryLock, which makes its lock file in the same place.
    if (IsDefaultPath)
        MakeFolders(fs::path(Path).parent_path().string());
    const TFileLock::TResult lock = FLock.TryLock(Path);
    // Set before Read, since RedirectSaves words the notice by it. Unavailable does not make the
    // store read-only: saves are still tried.
    FReadOnly = lock == TFileLock::InUse;
    Read();
    // Stale temporaries are removed only with the lock held; without it, one of them could belong
    // to another run's save in progress.
    if (FReadOnly)
        FNotice = FPath +
                  " is in use by another wz-date-entry: opened read-only, changes are "
                  "not saved" +
                  (FNotice.empty() ? "" : "; " + FNotice);
    else if (lock == TFileLock::Locked)
        RemoveStaleTemporaries(FSavePath);
}

void TDateStore::Read() {
    String text;
    try {
        // A missing file is no problem: the rows stay empty and the save path stays on FPath.
        if (readFile(FPath, text))
            FRows = ReadDateTable(text);
    } catch (const EFileError& e) {
        RedirectSaves(e.Message());
    } catch (const EDateTableError& e) {
        RedirectSaves(e.Message());
    }
}

void TDateStore::RedirectSaves(const String& Problem) {
    FRows.clear();
    // The name is only tested here; the file itself comes with the first Save, and later saves
    // replace that same file.
    for (int n = 1;; ++n)
        if (FSavePath = FPath + "." + IntToStr(n); !exists(FSavePath))
            break;
    FNotice = FPath + ": " + Problem + "; it is left as it is";
    if (!FReadOnly)
        FNotice += ", and the dates entered now are saved to " + FSavePath;
}

void TDateStore::Save(const TDateRows& Rows) {
    // Rows are written whole each time. FRows is not updated and still holds what was read at
    // open.
    if (!FReadOnly)
        WriteFileAtomically(FSavePath, DateTableText(Rows));
}
