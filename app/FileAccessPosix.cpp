#include "app/FileAccess.h"

#include "platform/rtl/QuotedText.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The home folder: HOME where it is an absolute path (a relative one would put the dates under
// whatever folder the program started in), else the user's entry in the password database.
String homeFolder(String* Ignored) {
    const char* home = std::getenv("HOME");
    if (home && *home && home[0] == '/')
        return home;
    if (home && *home && Ignored)
        *Ignored = "HOME " + QuotedText(home) + " is not an absolute path: it is ignored";
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    throw EFileError("cannot find the home folder: HOME is not set to an absolute path");
}

} // namespace

String UserDataFolder(String* Ignored) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return dataHome;
    return (fs::path(homeFolder(Ignored)) / ".local" / "share").string();
}

String UserStateFolder() {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    if (stateHome && fs::path(stateHome).is_absolute())
        return stateHome;
    return (fs::path(homeFolder(nullptr)) / ".local" / "state").string();
}

String JoinPath(const String& Folder, const String& Name) {
    return (fs::path(Folder) / Name).string();
}

String ParentFolder(const String& Path) {
    return fs::path(Path).parent_path().string();
}

bool PathTaken(const String& Path) {
    struct stat st {};
    return ::lstat(Path.c_str(), &st) == 0 || errno != ENOENT;
}
