/*
 * Does the same replacement through the Windows API, with a TTemporary owning the handle and the
 * name until the move has succeeded. Names are built here from random letters, since CreateFileW
 * has no counterpart to the mkstemp pattern, and a name already taken leads to another try. The
 * move is repeated for a short while when the target is held by someone else. Text paths pass
 * through WideText on their way to the system and through NarrowText on their way back.
 */
#include "app/AtomicFile.h"
#include "app/FileAccess.h"
#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"

#include <filesystem>
#include <random>

#include <windows.h>

namespace {

namespace fs = std::filesystem;

// ".dates.tsv." then six characters of our own: known to be ours, as on POSIX.
constexpr std::size_t randomLength = 6;

// The detour through wide text matters: a std::filesystem path made from a narrow string would be
// read in the system's code page, and one read back would be written in it.
String temporaryPrefix(const String& target) {
    return "." + NarrowText(fs::path(WideText(target)).filename().wstring()) + ".";
}

// A bare file name has no parent, so its temporary goes into the current folder, the same one the
// target is in; the move then stays within one folder.
String folderOf(const String& target) {
    const String folder = ParentFolder(target);
    return folder.empty() ? String(".") : folder;
}

[[noreturn]] void fail(const String& what, const String& path, DWORD error) {
    throw EFileError("cannot " + what + " " + path + ": " + WindowsErrorText(error));
}

String randomName() {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // sizeof counts the closing null: 26 letters and 10 digits make 37, so the last index drawn is
    // 35 and the null is never picked.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    String name;
    for (std::size_t i = 0; i < randomLength; ++i)
        name += letters[pick(generator)];
    return name;
}

// Closes the file and removes it unless Keep was called.
class TTemporary {
public:
    explicit TTemporary(const String& Target) {
        const String folder = folderOf(Target);
        // Only a name that is already taken is worth another try, up to 100 of them; a missing
        // folder or a refused access would fail the same way each time and ends the loop at once.
        for (int attempt = 0; attempt < 100 && FHandle == INVALID_HANDLE_VALUE; ++attempt) {
            FName = JoinPath(folder, temporaryPrefix(Target) + randomName());
            // CREATE_NEW never opens an existing file, so no one else's content is overwritten.
            // The share mode 0 keeps others from opening the file until Close.
            FHandle = CreateFileW(WideText(FName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
            if (FHandle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        if (FHandle == INVALID_HANDLE_VALUE)
            fail("make a temporary file in", folder, GetLastError());
    }
    ~TTemporary() {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
        if (!FKept)
            DeleteFileW(WideText(FName).c_str());
    }
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;

    HANDLE Handle() const { return FHandle; }
    const String& Name() const { return FName; }
    void Close() {
        const HANDLE handle = FHandle;
        // Reset first, so that the destructor does not close the handle a second time when fail
        // throws.
        FHandle = INVALID_HANDLE_VALUE;
        if (!CloseHandle(handle))
            fail("write", FName, GetLastError());
    }
    void Keep() { FKept = true; }

private:
    HANDLE FHandle = INVALID_HANDLE_VALUE;
    String FName;
    bool FKept = false;
};

void writeAll(HANDLE file, std::string_view text, const String& name) {
    while (!text.empty()) {
        // WriteFile takes a 32-bit length, which a size_t may exceed. Pieces of at most 1 MiB keep
        // the cast exact: 2.5 MiB goes out as 1, 1 and 0.5 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, text.data(), chunk, &written, nullptr))
            fail("write", name, GetLastError());
        text.remove_prefix(written);
    }
}

// A scanner or an indexer may hold the target open for a moment without sharing its deletion.
bool replace(const String& from, const String& to) {
    const std::wstring source = WideText(from), target = WideText(to);
    // Up to 11 moves with 10 pauses of 20 ms between them, so a target that stays locked costs
    // about 200 ms before false is returned. An error other than the two below returns false at
    // once.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(source.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = GetLastError();
        if (attempt == 10 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
            return false;
        Sleep(20);
    }
}

} // namespace

// The temporary is flushed to the disk before it takes the target's place, and the move is
// written through, so that the name points at the old content or at the whole new one.
void WriteFileAtomically(const String& Path, std::string_view Text) {
    TTemporary temporary(Path);
    writeAll(temporary.Handle(), Text, temporary.Name());
    if (!FlushFileBuffers(temporary.Handle()))
        fail("write", temporary.Name(), GetLastError());
    // The handle was opened without sharing deletion, so the move would fail with a sharing
    // violation while it is open.
    temporary.Close();
    if (!replace(temporary.Name(), Path))
        fail("replace", Path, GetLastError());
    temporary.Keep();
}

// A temporary another process still has open resists deletion, but one already closed and about to
// be moved does not, so call this only while no one else writes Path. A file that cannot be
// deleted is passed over.
void RemoveStaleTemporaries(const String& Path) {
    const String prefix = temporaryPrefix(Path);
    std::error_code error;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(WideText(folderOf(Path))), error)) {
        const String name = NarrowText(entry.path().filename().wstring());
        if (name.size() == prefix.size() + randomLength && name.starts_with(prefix) &&
            entry.is_regular_file(error))
            DeleteFileW(entry.path().c_str());
    }
}

void MakeFolders(const String& Folder) {
    if (Folder.empty())
        return;
    const std::wstring folder = WideText(Folder);
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    // The failure value has every bit set, the directory bit too, so it has to be ruled out before
    // that bit is tested.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    const fs::path path(folder);
    if (path.has_parent_path() && path.parent_path() != path && path.has_relative_path())
        MakeFolders(NarrowText(path.parent_path().wstring()));
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        fail("make the folder", Folder, GetLastError());
}
