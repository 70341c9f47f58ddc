/*
 * Carries out the replacement with POSIX calls. WriteFileAtomically gives the descriptor and the
 * name to a TTemporary, then writes, sets the mode, flushes, closes and renames in that order. A
 * step that fails throws EFileError through fail, and the TTemporary's destructor then closes and
 * unlinks what is left. RemoveStaleTemporaries finds what a killed process could not clean up, by
 * the same prefix the constructor used.
 */
#include "app/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// ".dates.tsv." then mkstemp's six characters: hidden, and known to be ours.
String temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

[[noreturn]] void fail(const String& what, const String& path, int error) {
    throw EFileError("cannot " + what + " " + path + ": " + std::strerror(error));
}

// Closes the descriptor and removes the temporary unless Keep was called.
class TTemporary {
public:
    explicit TTemporary(const String& Target) {
        const fs::path target(Target);
        const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
        const String pattern = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
        // mkostemp writes the name it chose over the six X's, so it needs a writable buffer that
        // ends in a null.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        FFd = mkostemp(name.data(), O_CLOEXEC);
        if (FFd < 0)
            fail("make a temporary file in", folder.string(), errno);
        FName = name.data();
    }
    ~TTemporary() {
        if (FFd >= 0)
            ::close(FFd);
        if (!FKept)
            ::unlink(FName.c_str());
    }
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;

    int Fd() const { return FFd; }
    const String& Name() const { return FName; }
    void Close() {
        const int fd = FFd;
        // Cleared before the close, since fail may throw: the destructor would otherwise close the
        // same number again, which could by then belong to another file.
        FFd = -1;
        if (::close(fd) != 0)
            fail("write", FName, errno);
    }
    void Keep() { FKept = true; }

private:
    int FFd = -1;
    String FName;
    bool FKept = false;
};

// write may take only part of the text. If 4096 of 10000 bytes go out, the view drops them and the
// next call starts at byte 4096; a call interrupted by a signal before any byte went is repeated
// unchanged.
void writeAll(int fd, std::string_view text, const String& name) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail("write", name, errno);
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail("open the folder", folder.string(), errno);
    const int result = ::fsync(fd);
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    if (result != 0)
        fail("flush the folder", folder.string(), error);
}

} // namespace

void WriteFileAtomically(const String& Path, std::string_view Text) {
    TTemporary temporary(Path);
    writeAll(temporary.Fd(), Text, temporary.Name());
    // The owner's alone, whatever the file it replaces allowed: the dates are private.
    if (::fchmod(temporary.Fd(), S_IRUSR | S_IWUSR) != 0)
        fail("set the permissions of", temporary.Name(), errno);
    // Must come before the rename, or a power cut could leave the new name on a file whose data
    // never reached the disk.
    if (::fsync(temporary.Fd()) != 0)
        fail("write", temporary.Name(), errno);
    temporary.Close();
    if (::rename(temporary.Name().c_str(), Path.c_str()) != 0)
        fail("replace", Path, errno);
    // The temporary's name is gone after the rename, so the destructor has nothing of ours to
    // unlink.
    temporary.Keep();
    const fs::path target(Path);
    syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
}

// Cannot tell a dead writer's temporary from one in use, so call it only while no other process
// writes Path; TDateStore does so once it holds the lock.
void RemoveStaleTemporaries(const String& Path) {
    const fs::path target(Path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const String prefix = temporaryPrefix(target);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const String name = entry.path().filename().string();
        // For dates.tsv the prefix has 11 characters, so only regular files with names of 17 are
        // removed.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            entry.is_regular_file(error))
            fs::remove(entry.path(), error);
    }
}

void MakeFolders(const String& Folder) {
    const fs::path folder(Folder);
    if (folder.empty())
        return;
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    // Parents first: with only a present, a/b/c makes a/b and then a/b/c. The root is its own
    // parent, which ends the recursion there.
    if (folder.has_parent_path() && folder.parent_path() != folder)
        MakeFolders(folder.parent_path().string());
    // EEXIST is no failure: another process may have made the folder since the check, and for
    // "a/b/" the recursion has just made "a/b".
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        fail("make the folder", Folder, errno);
}
