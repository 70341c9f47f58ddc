#include "components/holidays/ConfigFile.h"
#include "platform/os/WideText.h"

#include <cstdlib>

namespace {

constexpr std::string_view programFolder = "wz-date-entry";

String under(const wchar_t* variable, std::string_view fileName) {
    const wchar_t* folder = _wgetenv(variable);
    if (folder == nullptr || *folder == L'\0')
        return String();
    String path = NarrowText(folder);
    if (!path.ends_with('\\'))
        path += '\\';
    return path + String(programFolder) + "\\" + String(fileName);
}

} // namespace

// Windows' places in the XDG ones' stead: the user's roaming application data (%APPDATA%),
// then the machine's (%PROGRAMDATA%), each with the program's folder under it.
std::vector<String> ConfigFileCandidates(std::string_view FileName) {
    std::vector<String> candidates;
    for (const wchar_t* variable : {L"APPDATA", L"PROGRAMDATA"})
        if (String path = under(variable, FileName); !path.empty())
            candidates.push_back(std::move(path));
    return candidates;
}
