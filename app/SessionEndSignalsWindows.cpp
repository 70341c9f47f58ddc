#include "app/SessionEndSignals.h"

#include <windows.h>

namespace {

// The system calls it on a thread of its own: a console closed, a logoff, a shutdown, Ctrl+C
// in the console the program was started from.
BOOL WINAPI onConsoleEnd(DWORD Event) {
    if (Event != CTRL_C_EVENT && Event != CTRL_BREAK_EVENT && Event != CTRL_CLOSE_EVENT &&
        Event != CTRL_LOGOFF_EVENT && Event != CTRL_SHUTDOWN_EVENT)
        return FALSE;
    DeliverSessionEnd();
    // The system ends the process once this returns from a close, a logoff or a shutdown: the
    // loop has a moment to keep what was typed (the system waits 5 s at most).
    // A window program hears of a logoff through WM_ENDSESSION too (the Win32 backend, which
    // raises the same OnInterrupt at once): whichever comes first keeps what was typed.
    if (Event == CTRL_CLOSE_EVENT || Event == CTRL_LOGOFF_EVENT || Event == CTRL_SHUTDOWN_EVENT)
        Sleep(3000);
    return TRUE;
}

} // namespace

void WatchSessionEndSignals() {
    SetConsoleCtrlHandler(onConsoleEnd, TRUE);
}
