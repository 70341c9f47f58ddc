/*
 * Finds the user's folders and handles paths through the wide-character Windows API, while callers
 * see UTF-8. Paths are widened on the way in and narrowed on the way out. The folder functions
 * share KnownFolder, which asks the shell first and the environment second.
 */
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

// Widened first because a path built from a narrow string would be read in the system's code page,
// not as UTF-8.
fs::path pathOf(const String& path) {
    return fs::path(WideText(path));
}

String textOf(const fs::path& path) {
    return NarrowText(path.wstring());
}

// Windows has one code for a missing file and another for a missing folder on the way to it; both
// mean the name is free.
bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

namespace {

// A known folder of the user's, or the variable that names it where the shell does not answer.
String KnownFolder(REFKNOWNFOLDERID Id, const wchar_t* Variable, const char* What) {
    PWSTR folder = nullptr;
    // KF_FLAG_CREATE makes the folder when it is not there yet.
    if (SHGetKnownFolderPath(Id, KF_FLAG_CREATE, nullptr, &folder) == S_OK) {
        const String result = NarrowText(folder);
        // The shell allocated the string, so it is copied first and then freed.
        CoTaskMemFree(folder);
        return result;
    }
    // The string is to be freed after a failure too; CoTaskMemFree accepts null.
    CoTaskMemFree(folder);
    if (const wchar_t* value = _wgetenv(Variable); value && *value)
        return NarrowText(value);
    throw EFileError(std::string("cannot find the ") + What + " folder: " + NarrowText(Variable) +
                     " is not set");
}

} // namespace

// The parameter goes unused, since no HOME is consulted here.
String UserDataFolder(String*) {
    return KnownFolder(FOLDERID_RoamingAppData, L"APPDATA", "application data");
}

String UserStateFolder() {
    return KnownFolder(FOLDERID_LocalAppData, L"LOCALAPPDATA", "local application data");
}

String JoinPath(const String& Folder, const String& Name) {
    return textOf(pathOf(Folder) / pathOf(Name));
}

String ParentFolder(const String& Path) {
    return textOf(pathOf(Path).parent_path());
}

bool PathTaken(const String& Path) {
    // A failure such as access denied counts as taken. The error code is read before the temporary
    // wide string is destroyed, so its clean-up cannot change the code.
    return GetFileAttributesW(WideText(Path).c_str()) != INVALID_FILE_ATTRIBUTES ||
           !isMissing(GetLastError());
}
