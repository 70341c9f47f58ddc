#pragma once
// Where the program's settings files are, as the XDG base directories say: the user's folder
// ($XDG_CONFIG_HOME, ~/.config when unset), then each system folder of $XDG_CONFIG_DIRS
// (/etc/xdg when unset), each with the program's folder wz-date-entry under it. Folders that are
// not absolute paths are skipped, as the XDG base directory rules ask.

#include "platform/rtl/String.h"

#include <string_view>
#include <vector>

// The places of FileName, in the order they are looked at: the first that exists is the one.
std::vector<String> ConfigFileCandidates(std::string_view FileName);
