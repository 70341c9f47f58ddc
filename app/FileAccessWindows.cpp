#include "app/AtomicFile.h"
#include "app/FileAccess.h"
#include "platform/os/WideText.h"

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

bool PathTaken(const String& Path) {
    return GetFileAttributesW(WideText(Path).c_str()) != INVALID_FILE_ATTRIBUTES ||
           !isMissing(GetLastError());
}
