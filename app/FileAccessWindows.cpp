#include "app/AtomicFile.h"
#include "app/FileAccess.h"
#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"

#include <cstdlib>
#include <filesystem>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const String& path) {
    return fs::path(WideText(path));
}

String textOf(const fs::path& path) {
    return NarrowText(path.wstring());
}

// Closes the handle however the reading ends.
class THandle {
public:
    explicit THandle(HANDLE Handle) : FHandle(Handle) {}
    ~THandle() {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle;
};

[[noreturn]] void cannotRead(DWORD error) {
    const String reason = WindowsErrorText(error);
    throw EFileProblem("cannot read it: " + reason, "読み込めません（" + reason + "）");
}

[[noreturn]] void notRegular(const char* kind, const char* kindJapanese) {
    throw EFileProblem(String("it is not a regular file but ") + kind,
                       String("通常のファイルではなく") + kindJapanese + "です");
}

[[noreturn]] void tooLarge() {
    throw EFileProblem("it is too large to be a list of dates",
                       "日付の一覧としては大きすぎます（16 MiB まで）");
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

String UserDataFolder(String*) {
    PWSTR folder = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) {
        const String result = NarrowText(folder);
        CoTaskMemFree(folder);
        return result;
    }
    CoTaskMemFree(folder);
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData)
        return NarrowText(appData);
    throw EFileError("cannot find the application data folder: APPDATA is not set");
}

String UserStateFolder() {
    PWSTR folder = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) {
        const String result = NarrowText(folder);
        CoTaskMemFree(folder);
        return result;
    }
    CoTaskMemFree(folder);
    if (const wchar_t* localAppData = _wgetenv(L"LOCALAPPDATA"); localAppData && *localAppData)
        return NarrowText(localAppData);
    throw EFileError("cannot find the local application data folder: LOCALAPPDATA is not set");
}

String JoinPath(const String& Folder, const String& Name) {
    return textOf(pathOf(Folder) / pathOf(Name));
}

String ParentFolder(const String& Path) {
    return textOf(pathOf(Path).parent_path());
}

bool ReadWholeFile(const String& Path, String& Text, std::size_t Largest, bool& OthersFile) {
    OthersFile = false;
    const std::wstring path = WideText(Path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && isMissing(GetLastError()))
        return false;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        notRegular("a folder", "フォルダ");
    // Shared for deleting too, so that a save beside a reader can still replace the file.
    const THandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (isMissing(error))
            return false;
        cannotRead(error);
    }
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        notRegular("a device", "デバイス");
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        cannotRead(GetLastError());
    if (static_cast<unsigned long long>(size.QuadPart) > Largest)
        tooLarge();
    Text.clear();
    char buffer[65536];
    for (DWORD n = 0;; Text.append(buffer, n)) {
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &n, nullptr))
            cannotRead(GetLastError());
        if (n == 0)
            return true;
        if (Text.size() + n > Largest)
            tooLarge();
    }
}

bool PathTaken(const String& Path) {
    return GetFileAttributesW(WideText(Path).c_str()) != INVALID_FILE_ATTRIBUTES ||
           !isMissing(GetLastError());
}
