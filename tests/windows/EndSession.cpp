// A logoff as the system tells it to one program, for the end-to-end test: WM_QUERYENDSESSION,
// then WM_ENDSESSION to the window with the title given. Exits 1 when the window is not found
// or refuses the end.
//   end-session.exe TITLE

#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: end-session.exe TITLE\n", stderr);
        return 2;
    }
    const HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr) {
        std::fputs("end-session: no such window\n", stderr);
        return 1;
    }
    DWORD_PTR agreed = 0;
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000,
                             &agreed) ||
        !agreed) {
        std::fputs("end-session: the window refused the end\n", stderr);
        return 1;
    }
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &ignored);
    return 0;
}
