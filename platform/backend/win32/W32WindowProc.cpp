// The messages of the native windows, turned into the layer's events (TW32Desktop.h).

#include "platform/backend/win32/TW32Desktop.h"
#include "platform/backend/win32/TW32GdiPainter.h"
#include "platform/backend/win32/W32Scale.h"
#include "platform/os/WideText.h"

#include <windowsx.h>

namespace {

bool down(int key) {
    return GetKeyState(key) < 0;
}

unsigned keyboardShift() {
    return (down(VK_SHIFT) ? w32Shift : 0) | (down(VK_MENU) ? w32Alt : 0) |
           (down(VK_CONTROL) ? w32Ctrl : 0) | (down(VK_LBUTTON) ? w32Left : 0) |
           (down(VK_RBUTTON) ? w32Right : 0) | (down(VK_MBUTTON) ? w32Middle : 0);
}

unsigned mouseShift(WPARAM WParam) {
    return ((WParam & MK_SHIFT) ? w32Shift : 0) | (down(VK_MENU) ? w32Alt : 0) |
           ((WParam & MK_CONTROL) ? w32Ctrl : 0) | ((WParam & MK_LBUTTON) ? w32Left : 0) |
           ((WParam & MK_RBUTTON) ? w32Right : 0) | ((WParam & MK_MBUTTON) ? w32Middle : 0);
}

bool isPress(UINT Msg) {
    return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
           Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK;
}

TW32Button buttonOf(UINT Msg) {
    switch (Msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return w32ButtonRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return w32ButtonMiddle;
    default:
        return w32ButtonLeft;
    }
}

TW32MouseKind kindOf(UINT Msg) {
    if (Msg == WM_MOUSEMOVE)
        return w32Move;
    if (Msg == WM_LBUTTONDBLCLK || Msg == WM_RBUTTONDBLCLK || Msg == WM_MBUTTONDBLCLK)
        return w32DoubleClick;
    return isPress(Msg) ? w32Press : w32Release;
}

// The characters the key being handled produced: TranslateMessage queued them right behind it.
// Those of later keys stay queued for their own.
String charactersOf(HWND Window) {
    std::wstring text;
    for (MSG msg{}; PeekMessageW(&msg, Window, 0, 0, PM_NOREMOVE);) {
        const UINT kind = msg.message;
        if (kind != WM_CHAR && kind != WM_SYSCHAR && kind != WM_DEADCHAR && kind != WM_SYSDEADCHAR)
            break;
        PeekMessageW(&msg, Window, kind, kind, PM_REMOVE);
        // A dead key only prepares the next character.
        if (kind == WM_DEADCHAR || kind == WM_SYSDEADCHAR)
            break;
        text += static_cast<wchar_t>(msg.wParam);
    }
    // Delete's character is not one a character message carries for the layer.
    std::erase(text, L'\x7f');
    return NarrowText(text);
}

} // namespace

LRESULT TW32Desktop::Handle(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (OnIme(Window, Wnd, Msg, WParam, LParam))
        return 0;
    switch (Msg) {
    case WM_PAINT:
        OnPaint(Window, Wnd);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel, from its back buffer
    case WM_MOUSEACTIVATE:
        if (const TWindow* window = Find(Wnd); window && window->Popup)
            return MA_NOACTIVATE;
        break;
    case WM_ACTIVATE:
        if (LOWORD(WParam) != WA_INACTIVE)
            FEvents.Activated(Wnd);
        else if (LParam == 0 || IdOf(reinterpret_cast<HWND>(LParam)) == 0)
            FEvents.Activated(0);
        break;
    case WM_CLOSE:
        FEvents.CloseRequest(Wnd);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE; // what was typed is kept without a question, as on a signal elsewhere
    case WM_ENDSESSION:
        if (WParam)
            FEvents.SessionEnds();
        return 0;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        // The system colours are read at each paint: the whole window is painted in the new.
        InvalidateRect(Window, nullptr, FALSE);
        break;
    case WM_WINDOWPOSCHANGED:
        if (!FMovingOurselves && IsWindowVisible(Window))
            ReportBounds(Window, Wnd);
        break;
    case WM_DPICHANGED: {
        // One scale serves every window (W32Scale.h): on a monitor of another DPI the window
        // takes the place the system suggests and keeps its size, drawn as before.
        const RECT* suggested = reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return OnMouse(Window, Wnd, Msg, WParam, LParam);
    case WM_MOUSEWHEEL: {
        POINT at{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        ScreenToClient(Window, &at);
        FEvents.Wheel(Wnd, GET_WHEEL_DELTA_WPARAM(WParam), mouseShift(GET_KEYSTATE_WPARAM(WParam)),
                      ToLayer(at.x), ToLayer(at.y));
        return 0;
    }
    case WM_MOUSELEAVE:
        if (TWindow* window = Find(Wnd))
            window->TrackingLeave = false;
        FEvents.MouseLeave(Wnd);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        OnKey(Wnd, Msg, WParam);
        // Alt+F4 and Alt+Space are the system's: the close request, the window menu.
        if ((Msg == WM_SYSKEYDOWN || Msg == WM_SYSKEYUP) && (WParam == VK_F4 || WParam == VK_SPACE))
            break;
        return 0;
    case WM_CHAR:
    case WM_SYSCHAR:
        // A character without a key of its own (from the input method, or Alt with a code).
        if (WParam != 0x7f)
            FEvents.Key(Wnd, true, 0, keyboardShift(),
                        NarrowText(std::wstring(1, static_cast<wchar_t>(WParam))));
        return 0;
    case WM_TIMER:
        FEvents.Timer(Wnd, WParam);
        return 0;
    case WM_GETOBJECT:
        // The client area is the layer's; the frame around it stays the system's object.
        if (static_cast<LONG>(LParam) == static_cast<LONG>(OBJID_CLIENT))
            return TW32Accessible::Answer(FEventsToken, Window, Wnd, WParam);
        break;
    case WM_CAPTURECHANGED:
        // Taken away from an open popup (another program came forward): the popup closes.
        if (FPopupCapture == Wnd && reinterpret_cast<HWND>(LParam) != Window) {
            FPopupCapture = 0;
            FEvents.PopupDismissed(Wnd);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, Msg, WParam, LParam);
}

void TW32Desktop::OnPaint(HWND Window, TW32Id Wnd) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(Window, &paint);
    RECT client{};
    GetClientRect(Window, &client);
    {
        TW32GdiPainter painter(dc, {client.right, client.bottom}, FFonts);
        const TW32Rect dirty = LayerCover(paint.rcPaint);
        painter.SetClip(dirty);
        FEvents.Paint(Wnd, painter, dirty);
        painter.Present(paint.rcPaint);
    }
    EndPaint(Window, &paint);
}

// While a popup holds the capture, a press comes to it wherever it is: over another window of
// the program it is that window's, outside them all it closes the popup and goes no further.
bool TW32Desktop::PopupTakesPress(HWND Window, TW32Id Wnd, UINT Msg, LPARAM LParam) {
    if (FPopupCapture != Wnd || !isPress(Msg))
        return false;
    POINT screen{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    ClientToScreen(Window, &screen);
    const HWND under = GetAncestor(WindowFromPoint(screen), GA_ROOT);
    if (under == Window)
        return false;
    const TW32Id other = under ? IdOf(under) : 0;
    FPopupCapture = 0;
    ReleaseCapture();
    if (other == 0) {
        FEvents.PopupDismissed(Wnd);
        return true;
    }
    ScreenToClient(under, &screen);
    FEvents.Mouse(other, kindOf(Msg), buttonOf(Msg), keyboardShift(), ToLayer(screen.x),
                  ToLayer(screen.y));
    return true;
}

LRESULT TW32Desktop::OnMouse(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (PopupTakesPress(Window, Wnd, Msg, LParam))
        return 0;
    TWindow* window = Find(Wnd);
    if (window != nullptr && Msg == WM_MOUSEMOVE && !window->TrackingLeave) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Window, 0};
        window->TrackingLeave = TrackMouseEvent(&track);
    }
    FEvents.Mouse(Wnd, kindOf(Msg), buttonOf(Msg), mouseShift(WParam),
                  ToLayer(GET_X_LPARAM(LParam)), ToLayer(GET_Y_LPARAM(LParam)));
    return 0;
}

void TW32Desktop::OnKey(TW32Id Wnd, UINT Msg, WPARAM WParam) {
    const bool pressed = Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN;
    // The input method has the key (VK_PROCESSKEY): it reports what it makes of it.
    if (WParam == VK_PROCESSKEY)
        return;
    const TWindow* window = Find(Wnd);
    const String text = pressed && window ? charactersOf(window->Native) : String();
    FEvents.Key(Wnd, pressed, static_cast<int>(WParam), keyboardShift(), text);
}
