/*
 * Splits the UTF-16 command line and returns what follows the program's name.
 */
#include "platform/os/ProgramArguments.h"
#include "platform/os/WideText.h"

#include <windows.h>

#include <shellapi.h>

std::vector<String> ProgramArguments(int, char**) {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<String> result;
    // A failed split gives null, and so an empty result.
    for (int i = 1; arguments && i < count; ++i)
        result.push_back(NarrowText(arguments[i]));
    LocalFree(arguments);
    return result;
}
