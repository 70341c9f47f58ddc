/*
 * Forwards opening and closing of the window system to the Win32 backend.
 */
#include "platform/backend/Platform.h"

#include "platform/backend/win32/Win32Backend.h"

bool OpenWindowSystem(const char* ProgramName) {
    return InstallWin32Backend(ProgramName);
}

void CloseWindowSystem() {
    ShutdownWin32Backend();
}
