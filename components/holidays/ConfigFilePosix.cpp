/*
 * Lists the paths where a settings file may lie, built from the environment and, where HOME gives
 * nothing, the password database; it does not check that any of them exists.
 */
#include "components/holidays/ConfigFile.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::string_view programFolder = "wz-date-entry";

// With neither HOME nor a password entry the result is empty, which isAbsolute refuses, so no user
// path is listed.
String homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return String();
}

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

String under(std::string_view folder, std::string_view fileName) {
    String path(folder);
    if (!path.ends_with('/'))
        path += '/';
    return path + String(programFolder) + "/" + String(fileName);
}

} // namespace

std::vector<String> ConfigFileCandidates(std::string_view FileName) {
    std::vector<String> candidates;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME counts as unset and gives way to .config in the home
    // folder.
    if (configHome && isAbsolute(configHome))
        candidates.push_back(under(configHome, FileName));
    else if (const String home = homeFolder(); isAbsolute(home))
        candidates.push_back(under(home + "/.config", FileName));
    const char* configDirs = std::getenv("XDG_CONFIG_DIRS");
    std::string_view dirs = configDirs && *configDirs ? configDirs : "/etc/xdg";
    while (!dirs.empty()) {
        // "/a::/b" gives "/a", "" and "/b"; the empty piece is skipped as not absolute. The last
        // piece has no colon, so both min calls stop at the end of the text.
        const std::size_t colon = std::min(dirs.find(':'), dirs.size());
        if (const std::string_view dir = dirs.substr(0, colon); isAbsolute(dir))
            candidates.push_back(under(dir, FileName));
        dirs.remove_prefix(std::min(colon + 1, dirs.size()));
    }
    return candidates;
}
