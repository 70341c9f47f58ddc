/*
 * Forwards the Windows-named calls to the two places that do the work: the window manager for
 * messages, focus, device contexts and timers, and the backend for the cursor, system metrics,
 * sound and clipboard. It keeps no state of its own. The backend may be absent, so each call that
 * needs it tests for that first and then gives a fixed answer or does nothing.
 */
#include "platform/ui/window/WinApi.h"

#include "platform/ui/window/TWindowManager.h"

#include <algorithm>

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return WindowManager().Send(Wnd, Msg, WParam, LParam);
}

bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return WindowManager().Post(Wnd, Msg, WParam, LParam);
}

bool PostMessageW(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return PostMessage(Wnd, Msg, WParam, LParam);
}

bool IsWindow(HWND Wnd) {
    return WindowManager().IsWindow(Wnd);
}

HWND GetFocus() {
    return WindowManager().Focus();
}
HWND SetFocus(HWND Wnd) {
    return WindowManager().SetFocus(Wnd);
}
HWND GetActiveWindow() {
    return WindowManager().Active();
}

HDC GetDC(HWND Wnd) {
    return WindowManager().GetDC(Wnd);
}
int ReleaseDC(HWND Wnd, HDC DC) {
    return WindowManager().ReleaseDC(Wnd, DC);
}

bool GetCursorPos(TPoint& Point) {
    TBackend* b = GetBackend();
    // On false Point keeps the caller's value.
    if (!b)
        return false;
    Point = b->Input().CursorPos();
    return true;
}

int GetSystemMetrics(int Index) {
    TBackend* b = GetBackend();
    return b ? b->Desktop().SystemMetric(Index) : 0;
}

std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t Id, unsigned Elapse) {
    if (!WindowManager().IsWindow(Wnd))
        return 0;
    // The manager takes an int, so a longer interval is capped: 0xFFFFFFFF becomes 0x7FFFFFFF
    // instead of turning negative.
    WindowManager().SetTimer(Wnd, Id, static_cast<int>(std::min(Elapse, 0x7FFFFFFFu)));
    return Id;
}

bool KillTimer(HWND Wnd, std::uintptr_t Id) {
    // Asked before the timer is removed, as the result tells whether there was one to remove.
    const bool had = WindowManager().HasTimer(Wnd, Id);
    WindowManager().KillTimer(Wnd, Id);
    return had;
}

unsigned GetCaretBlinkTime() {
    TBackend* b = GetBackend();
    // A negative time is raised to 0, no blinking, because the cast would turn -1 into 4294967295
    // milliseconds.
    return b ? static_cast<unsigned>(std::max(b->Input().CaretBlinkTime(), 0)) : 530;
}

bool MessageBeep(unsigned) {
    if (TBackend* b = GetBackend())
        b->Desktop().Beep();
    return true;
}

String ClipboardText() {
    TBackend* b = GetBackend();
    return b ? b->Clipboard().ClipboardText() : String();
}

void SetClipboardText(const String& Text) {
    if (TBackend* b = GetBackend())
        b->Clipboard().SetClipboardText(Text);
}

void SetClipboardTextAndHtml(const String& Text, const String& Html) {
    if (TBackend* b = GetBackend())
        b->Clipboard().SetClipboardTextAndHtml(Text, Html);
}

String PrimarySelectionText() {
    TBackend* b = GetBackend();
    return b ? b->Clipboard().SelectionText() : String();
}
