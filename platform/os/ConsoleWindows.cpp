/*
 * Switches the three C streams to binary mode and the console's output to UTF-8, and reopens dead
 * output streams on the parent's console.
 */
#include "platform/os/Console.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

UINT gFormerOutputCodePage = 0;

void restoreCodePage() {
    SetConsoleOutputCP(gFormerOutputCodePage);
}

bool goesNowhere(DWORD stream) {
    const HANDLE handle = GetStdHandle(stream);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void PrepareStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // GetConsoleOutputCP gives 0 when there is no console; nothing is then changed or restored at
    // exit.
    if (const UINT former = GetConsoleOutputCP(); former != 0 && former != CP_UTF8) {
        gFormerOutputCodePage = former;
        if (SetConsoleOutputCP(CP_UTF8))
            std::atexit(restoreCodePage);
    }
}

void UseParentConsole() {
    // Both are tested before AttachConsole, which may set the standard handles itself.
    const bool outNowhere = goesNowhere(STD_OUTPUT_HANDLE);
    const bool errNowhere = goesNowhere(STD_ERROR_HANDLE);
    if ((!outNowhere && !errNowhere) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (outNowhere)
        std::freopen("CONOUT$", "w", stdout);
    if (errNowhere)
        std::freopen("CONOUT$", "w", stderr);
}
