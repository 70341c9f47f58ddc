/*
 * Runs the program's windows on Win32 for the layer above, which knows them by id and counts in
 * its own pixels. Open makes the desktop and Start registers the window class; after that Create
 * can make windows, and FWindows maps each id to its native window. Calls from the layer go
 * through that map and are converted to device pixels. The way back starts in ProcessEvents, which
 * dispatches messages to WindowProc; it reads the id stored in the window and passes the message
 * to Handle. Work queued with Post returns through the same loop.
 */
#include "platform/backend/win32/TW32Desktop.h"

#include "platform/backend/win32/W32Scale.h"
#include "platform/os/WideText.h"

#include <algorithm>

namespace {

constexpr const wchar_t* windowClass = L"wz-date-entry";
// The loop's own message: TW32System::Post's work is due.
constexpr UINT postedMessage = WM_APP + 1;

// The program's one desktop, for the window procedure.
TW32Desktop* gDesktop = nullptr;

// Per-monitor awareness (v2), asked for at run time: older systems do without it.
void becomeDpiAware() {
    using TSetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user = GetModuleHandleW(L"user32.dll");
    // Looked up by name, because linking to the function would keep the program from starting on a
    // system without it.
    const auto setContext = reinterpret_cast<TSetContext>(
        reinterpret_cast<void*>(GetProcAddress(user, "SetProcessDpiAwarenessContext")));
    if (setContext == nullptr || !setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDPIAware();
}

UINT dpiOf(HWND Window) {
    const UINT dpi = Window ? GetDpiForWindow(Window) : 0;
    // Before a window exists, or if its handle is not valid, the system's DPI stands in.
    return dpi != 0 ? dpi : GetDpiForSystem();
}

// A place on the screen, in the layer's pixels.
TW32Rect layerRect(const RECT& R) {
    return ToLayer(R);
}

BOOL CALLBACK addScreen(HMONITOR Monitor, HDC, LPRECT, LPARAM Screens) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(Monitor, &info)) {
        // Screens carries the caller's vector through the system's callback. The primary monitor
        // goes to the front, whatever order the system lists them in.
        auto& screens = *reinterpret_cast<std::vector<TW32Screen>*>(Screens);
        const TW32Screen screen{layerRect(info.rcMonitor), layerRect(info.rcWork)};
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            screens.insert(screens.begin(), screen);
        else
            screens.push_back(screen);
    }
    // TRUE goes on with the next monitor, even when this one could not be read.
    return TRUE;
}

} // namespace

std::unique_ptr<TW32System> TW32System::Open(TW32Events& Events, String& Problem) {
    auto desktop = std::make_unique<TW32Desktop>(Events);
    if (!desktop->Start(Problem))
        return nullptr;
    // A desktop that failed to start is destroyed on the way out, so its destructor must cope with
    // a class that was never registered.
    return desktop;
}

// The thread that constructs the desktop is the one Wake and Post send to, so ProcessEvents must
// run on it.
TW32Desktop::TW32Desktop(TW32Events& Events)
    : FEvents(Events), FEventsToken(std::make_shared<TW32Events*>(&Events)),
      FThread(GetCurrentThreadId()) {}

// The token is cleared first, so that accessible objects still held by a reader answer as gone.
// The windows go before the class, which the system will not unregister while one of them exists.
TW32Desktop::~TW32Desktop() {
    *FEventsToken = nullptr;
    for (auto& [id, window] : FWindows)
        ::DestroyWindow(window.Native);
    FWindows.clear();
    if (FClass)
        UnregisterClassW(windowClass, GetModuleHandleW(nullptr));
    // A second desktop fails in Start, as the class name is taken, and must not clear the first
    // one's pointer.
    if (gDesktop == this)
        gDesktop = nullptr;
}

bool TW32Desktop::Start(String& Problem) {
    // Awareness has to be set before the first window is made.
    becomeDpiAware();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // Without this style the windows would get no double-click messages. No background brush is
    // set, so the system does not erase the surface before a paint.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(1));
    wc.lpszClassName = windowClass;
    FClass = RegisterClassExW(&wc);
    if (FClass == 0) {
        Problem = "cannot register the window class";
        return false;
    }
    gDesktop = this;
    return true;
}

// Null for an unknown id; the methods below then ignore the request or fall back to defaults.
TW32Desktop::TWindow* TW32Desktop::Find(TW32Id Wnd) {
    const auto found = FWindows.find(Wnd);
    return found != FWindows.end() ? &found->second : nullptr;
}

HWND TW32Desktop::NativeOf(TW32Id Wnd) {
    const TWindow* window = Find(Wnd);
    return window ? window->Native : nullptr;
}

TW32Id TW32Desktop::IdOf(HWND Window) const {
    return static_cast<TW32Id>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

// Turns a client area in the layer's pixels into the whole window in device pixels. The frame's
// thickness depends on the DPI, so it is added after the conversion.
RECT TW32Desktop::OuterRect(const TW32Rect& Client, DWORD Style, DWORD ExStyle, UINT Dpi) const {
    RECT rect = ToDevice(Client);
    AdjustWindowRectExForDpi(&rect, Style, FALSE, ExStyle, Dpi);
    return rect;
}

void TW32Desktop::Create(TW32Id Wnd, const TW32WindowParams& Params) {
    TWindow window;
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared: a
    // border alone is no caption.
    const bool caption = (Params.Style & WS_CAPTION) == WS_CAPTION;
    window.Popup = (Params.Style & WS_POPUP) && !caption && Params.Owner;
    // Without a caption the layer draws its own WS_BORDER line inside the surface; a popup
    // never takes the activation, so the owner's title bar stays active while it is open.
    window.Style =
        (Params.Style & ~(WS_VISIBLE | WS_CHILD | (caption ? 0 : WS_BORDER))) | WS_CLIPCHILDREN;
    window.ExStyle = Params.ExStyle | (window.Popup ? WS_EX_NOACTIVATE : 0);
    const TWindow* owner = Find(Params.Owner);
    const RECT outer = OuterRect(Params.Client, window.Style, window.ExStyle,
                                 dpiOf(owner ? owner->Native : nullptr));
    // CreateWindowExW sends messages before it returns; WM_NCCREATE picks the id up from here.
    // FWindows has no entry for it until the end of this method, so Find gives null for the new id
    // until then.
    FCreating = Wnd;
    window.Native = CreateWindowExW(window.ExStyle, windowClass, WideText(Params.Caption).c_str(),
                                    window.Style, outer.left, outer.top, outer.right - outer.left,
                                    outer.bottom - outer.top, owner ? owner->Native : nullptr,
                                    nullptr, GetModuleHandleW(nullptr), nullptr);
    FCreating = 0;
    if (window.Native == nullptr)
        return;
    FWindows[Wnd] = window;
}

void TW32Desktop::Destroy(TW32Id Wnd) {
    TWindow* window = Find(Wnd);
    if (window == nullptr)
        return;
    if (FPopupCapture == Wnd)
        FPopupCapture = 0;
    // The handle is copied because the erase ends the entry. With the entry and the stored id
    // gone, the messages that DestroyWindow sends go to the default procedure and not to Handle.
    const HWND native = window->Native;
    FWindows.erase(Wnd);
    SetWindowLongPtrW(native, GWLP_USERDATA, 0);
    ::DestroyWindow(native);
}

void TW32Desktop::Show(TW32Id Wnd, bool Visible, bool Activate) {
    TWindow* window = Find(Wnd);
    if (window == nullptr)
        return;
    if (!Visible) {
        if (FPopupCapture == Wnd) {
            // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once
            // and the popup must not count as the holder by then.
            FPopupCapture = 0;
            ReleaseCapture();
        }
        ::ShowWindow(window->Native, SW_HIDE);
        return;
    }
    // A popup is shown without activation, whatever Activate says.
    if (window->Popup) {
        SetWindowPos(window->Native, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // The capture brings every press to the popup: one outside the program's windows
        // closes it, as a menu closes (W32WindowProc.cpp).
        FPopupCapture = Wnd;
        ::SetCapture(window->Native);
        return;
    }
    ::ShowWindow(window->Native, Activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    if (Activate)
        SetForegroundWindow(window->Native);
}

void TW32Desktop::SetClientBounds(TW32Id Wnd, const TW32Rect& ClientOnScreen) {
    TWindow* window = Find(Wnd);
    if (window == nullptr)
        return;
    const RECT outer =
        OuterRect(ClientOnScreen, window->Style, window->ExStyle, dpiOf(window->Native));
    // SetWindowPos sends its move and size messages before it returns, so the flag covers just the
    // changes asked for here.
    FMovingOurselves = true;
    SetWindowPos(window->Native, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FMovingOurselves = false;
}

void TW32Desktop::SetCaption(TW32Id Wnd, const String& Caption) {
    if (TWindow* window = Find(Wnd))
        SetWindowTextW(window->Native, WideText(Caption).c_str());
}

void TW32Desktop::Activate(TW32Id Wnd) {
    TWindow* window = Find(Wnd);
    // A popup never becomes the active window, so its owner keeps the keyboard.
    if (window == nullptr || window->Popup)
        return;
    SetForegroundWindow(window->Native);
    SetActiveWindow(window->Native);
    SetFocus(window->Native);
}

void TW32Desktop::Invalidate(TW32Id Wnd, const TW32Rect& R) {
    if (TWindow* window = Find(Wnd)) {
        const RECT rect = DeviceCover(R);
        InvalidateRect(window->Native, &rect, FALSE);
    }
}

void TW32Desktop::Capture(TW32Id Wnd, bool On) {
    TWindow* window = Find(Wnd);
    // An open popup keeps the capture it holds; the layer's capture of a control inside the
    // popup is that same capture.
    if (window == nullptr || FPopupCapture != 0)
        return;
    if (On)
        ::SetCapture(window->Native);
    else if (GetCapture() == window->Native)
        ReleaseCapture();
}

// The outer rectangle of an empty client area at the origin is the frame itself: {-8, -31, 8, 8}
// gives the extents 8, 31, 8 and 8 at a scale of one. For a window not made yet, the style comes
// from Params.
TW32Rect TW32Desktop::FrameExtents(TW32Id Wnd, const TW32WindowParams& Params) {
    const TWindow* window = Find(Wnd);
    const bool caption = (Params.Style & WS_CAPTION) == WS_CAPTION;
    const DWORD style =
        window ? window->Style : Params.Style & ~(WS_VISIBLE | (caption ? 0 : WS_BORDER));
    const DWORD exStyle = window ? window->ExStyle : Params.ExStyle;
    const RECT outer =
        OuterRect({0, 0, 0, 0}, style, exStyle, dpiOf(window ? window->Native : nullptr));
    return {ToLayer(-outer.left), ToLayer(-outer.top), ToLayer(outer.right), ToLayer(outer.bottom)};
}

// Starting an Id again on the same window replaces its timer. An interval of 0 or less becomes 1;
// a negative one would otherwise turn into a huge unsigned period.
void TW32Desktop::StartTimer(TW32Id Wnd, std::uintptr_t Id, int Ms) {
    if (TWindow* window = Find(Wnd))
        ::SetTimer(window->Native, Id, static_cast<UINT>(std::max(Ms, 1)), nullptr);
}

void TW32Desktop::StopTimer(TW32Id Wnd, std::uintptr_t Id) {
    if (TWindow* window = Find(Wnd))
        ::KillTimer(window->Native, Id);
}

std::vector<TW32Screen> TW32Desktop::Screens() {
    std::vector<TW32Screen> screens;
    EnumDisplayMonitors(nullptr, nullptr, addScreen, reinterpret_cast<LPARAM>(&screens));
    // If no monitor could be read, one screen is built from the system metrics, so the list is
    // never empty.
    if (screens.empty()) {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        const RECT whole{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        screens.push_back({layerRect(whole), layerRect(work)});
    }
    return screens;
}

void TW32Desktop::CursorPos(int& X, int& Y) {
    POINT point{};
    GetCursorPos(&point);
    X = ToLayer(point.x);
    Y = ToLayer(point.y);
}

void TW32Desktop::Bell() {
    MessageBeep(MB_OK);
}

int TW32Desktop::SystemMetric(int Index) {
    // The metric is asked for at the system's DPI and brought back to the layer's pixels, like the
    // other sizes handed out here.
    return ToLayer(GetSystemMetricsForDpi(Index, GetDpiForSystem()));
}

std::uint32_t TW32Desktop::SystemColor(int Index) {
    // The value keeps Windows' order, red in the lowest byte, then green and blue; the mask clears
    // the top byte.
    return static_cast<std::uint32_t>(GetSysColor(Index)) & 0xFFFFFF;
}

void TW32Desktop::TextExtent(const TW32Font& Font, const String& Text, int& Width, int& Height) {
    FFonts.TextExtent(Font, Text, Width, Height);
}

std::vector<int> TW32Desktop::CaretPositions(const TW32Font& Font, std::u32string_view Chars) {
    return FFonts.CaretPositions(Font, Chars);
}

int TW32Desktop::CaretBlinkTime() {
    const UINT time = GetCaretBlinkTime();
    // INFINITE means that the caret does not blink, which the layer is told as 0.
    return time == INFINITE ? 0 : static_cast<int>(time);
}

void TW32Desktop::ProcessEvents(bool Wait) {
    MSG msg{};
    // It waits only when the queue is empty. MWMO_INPUTAVAILABLE makes the wait end also for input
    // that is in the queue but was already seen by a peek.
    if (Wait && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A thread message has no window, so DispatchMessageW could not deliver it; it is picked
        // out here. The flag is cleared before the call, so that work posted from within Posted
        // gets a message of its own.
        if (msg.hwnd == nullptr && msg.message == postedMessage) {
            FPosted = false;
            FEvents.Posted();
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TW32Desktop::Wake() {
    // An empty message ends the wait in ProcessEvents and has no other effect.
    PostThreadMessageW(FThread, WM_NULL, 0, 0);
}

// Several calls before the loop comes round share one message, and so one call of Posted.
void TW32Desktop::Post() {
    if (FPosted)
        return;
    FPosted = true;
    PostThreadMessageW(FThread, postedMessage, 0, 0);
}

void TW32Desktop::ReportBounds(HWND Window, TW32Id Wnd) {
    RECT client{};
    GetClientRect(Window, &client);
    // The rectangle is mapped as two points, its corners, from the client area to the screen. The
    // result is in the same terms that SetClientBounds takes.
    MapWindowPoints(Window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    FEvents.BoundsChanged(Wnd, layerRect(client));
}

// The system calls this without an object, so the desktop is found through gDesktop.
LRESULT CALLBACK TW32Desktop::WindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TW32Desktop* desktop = gDesktop;
    // The first message of a window: it learns which of the layer's windows it is.
    if (desktop != nullptr && Msg == WM_NCCREATE)
        SetWindowLongPtrW(Window, GWLP_USERDATA, static_cast<LONG_PTR>(desktop->FCreating));
    const TW32Id wnd = desktop != nullptr ? desktop->IdOf(Window) : 0;
    // An id of 0 marks a window that has not learnt its id yet, or one that Destroy has let go;
    // the system handles its messages alone.
    if (wnd == 0)
        return DefWindowProcW(Window, Msg, WParam, LParam);
    return desktop->Handle(Window, wnd, Msg, WParam, LParam);
}
