#pragma once
// The system's side of the Win32 backend (Win32System.h): one native window per top-level
// window of the layer, its messages turned into the layer's events. Sources of the system's
// side only: this header includes <windows.h>.

#include "platform/backend/win32/TW32Accessible.h"
#include "platform/backend/win32/TW32Fonts.h"
#include "platform/backend/win32/Win32System.h"

#include <windows.h>

#include <map>
#include <unordered_map>

class TW32Desktop final : public TW32System {
public:
    explicit TW32Desktop(TW32Events& Events);
    ~TW32Desktop() override;
    TW32Desktop(const TW32Desktop&) = delete;
    TW32Desktop& operator=(const TW32Desktop&) = delete;

    // False when no window class could be registered.
    bool Start(String& Problem);

    void Create(TW32Id Wnd, const TW32WindowParams& Params) override;
    void Destroy(TW32Id Wnd) override;
    void Show(TW32Id Wnd, bool Visible, bool Activate) override;
    void SetClientBounds(TW32Id Wnd, const TW32Rect& ClientOnScreen) override;
    void SetCaption(TW32Id Wnd, const String& Caption) override;
    void Activate(TW32Id Wnd) override;
    void Invalidate(TW32Id Wnd, const TW32Rect& R) override;
    void Capture(TW32Id Wnd, bool On) override;
    TW32Rect FrameExtents(TW32Id Wnd, const TW32WindowParams& Params) override;
    void ImeChanged(TW32Id Wnd) override;
    void ImeCancel(TW32Id Wnd) override;
    void StartTimer(TW32Id Wnd, std::uintptr_t Id, int Ms) override;
    void StopTimer(TW32Id Wnd, std::uintptr_t Id) override;
    std::vector<TW32Screen> Screens() override;
    void CursorPos(int& X, int& Y) override;
    String ClipboardText() override;
    void SetClipboardText(const String& Text) override;
    void Bell() override;
    int SystemMetric(int Index) override;
    std::uint32_t SystemColor(int Index) override;
    void TextExtent(const TW32Font& Font, const String& Text, int& Width, int& Height) override;
    std::vector<int> CaretPositions(const TW32Font& Font, std::u32string_view Chars) override;
    int CaretBlinkTime() override;
    void ProcessEvents(bool Wait) override;
    void Wake() override;
    void Post() override;

    // The native window of the layer's Wnd; nullptr for none. For the backend's tests.
    HWND NativeOf(TW32Id Wnd);

    // The window procedure's work (W32WindowProc.cpp).
    LRESULT Handle(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

private:
    struct TWindow {
        HWND Native = nullptr;
        bool Popup = false;
        bool TrackingLeave = false;
        DWORD Style = 0, ExStyle = 0;
    };
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
    TWindow* Find(TW32Id Wnd);
    TW32Id IdOf(HWND Window) const;
    RECT OuterRect(const TW32Rect& Client, DWORD Style, DWORD ExStyle, UINT Dpi) const;
    void ReportBounds(HWND Window, TW32Id Wnd);

    // W32WindowProc.cpp
    void OnPaint(HWND Window, TW32Id Wnd);
    LRESULT OnMouse(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void OnKey(TW32Id Wnd, UINT Msg, WPARAM WParam);
    bool PopupTakesPress(HWND Window, TW32Id Wnd, UINT Msg, LPARAM LParam);
    // W32Ime.cpp
    bool OnIme(HWND Window, TW32Id Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    void PlaceImeWindows(HWND Window, TW32Id Wnd);

    TW32Events& FEvents;
    // The events as the screen reader's objects reach them: cleared when the desktop goes.
    TW32EventsToken FEventsToken;
    TW32Fonts FFonts;
    DWORD FThread = 0;
    ATOM FClass = 0;
    std::unordered_map<TW32Id, TWindow> FWindows;
    TW32Id FPopupCapture = 0; // the open popup that holds the capture; 0 for none
    TW32Id FCreating = 0;     // the window whose CreateWindowExW runs
    bool FMovingOurselves = false;
    bool FPosted = false;
};
