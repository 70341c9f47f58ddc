/*
 * Owns the program's one Win32 backend and lends the layer a plain pointer to it, so shutdown
 * withdraws that pointer before destroying the object.
 */
#include "platform/backend/win32/Win32Backend.h"
#include "platform/backend/win32/TWin32Backend.h"
#include "platform/ui/access/TLayerAccessibility.h"

#include <cstdio>

namespace {

std::unique_ptr<TWin32Backend> gBackend;

} // namespace

bool InstallWin32Backend(const char* ProgramName) {
    String problem;
    gBackend = TWin32Backend::Open(problem, &LayerAccessibility());
    if (!gBackend) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, problem.c_str());
        return false;
    }
    SetBackend(gBackend.get());
    return true;
}

void ShutdownWin32Backend() {
    // A different backend set in the meantime stays installed.
    if (GetBackend() == gBackend.get())
        SetBackend(nullptr);
    gBackend.reset();
}
