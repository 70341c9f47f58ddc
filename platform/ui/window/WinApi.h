#pragma once
// The window system's services as free functions with the Windows names.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/window/Messages.h"

// Synchronous: through the target's WindowProc. 0 for a handle that is no window.
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Queued; the loop dispatches it after the current message. False for a handle that is no
// window.
bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
bool PostMessageW(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
bool IsWindow(HWND Wnd);

HWND GetFocus();
HWND SetFocus(HWND Wnd);
HWND GetActiveWindow();

HDC GetDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC DC);
bool GetCursorPos(TPoint& Point);
int GetSystemMetrics(int Index);
bool MessageBeep(unsigned Type = 0);
// WM_TIMER to the window every Elapse milliseconds, WParam the timer's id; returns the id.
std::uintptr_t SetTimer(HWND Wnd, std::uintptr_t Id, unsigned Elapse);
bool KillTimer(HWND Wnd, std::uintptr_t Id);
// Milliseconds the caret is shown, then hidden, as it blinks (0: it does not blink).
unsigned GetCaretBlinkTime();

String ClipboardText();
void SetClipboardText(const String& Text);
// Text, and an HTML form of it that a spreadsheet reads as a table (TBackendClipboard.h).
void SetClipboardTextAndHtml(const String& Text, const String& Html);
// The primary selection's text (TBackendClipboard::SelectionText).
String PrimarySelectionText();
