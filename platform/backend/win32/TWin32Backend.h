#pragma once
// The layer's backend on the Win32 API: the layer's side of the seam (Win32System.h), which
// turns the layer's calls into the system's and the system's reports into the layer's sink.
// It keeps what Windows does not know of the layer: a popup that holds the layer's activation
// while the system's stays with its owner.

#include "platform/backend/win32/TWin32Accessibility.h"
#include "platform/backend/win32/Win32System.h"
#include "platform/ui/window/TWholeBackend.h"

#include <memory>
#include <unordered_set>

class TWin32Backend final : public TWholeBackend, private TW32Events {
public:
    // nullptr with Problem set when the system shows no windows. A screen reader's questions
    // go to Accessibility (none: it is told of no window's content).
    static std::unique_ptr<TWin32Backend> Open(String& Problem, TAccessibilitySink* Accessibility);
    ~TWin32Backend() override;

    void SetSink(TBackendSink* Sink) override;
    void CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) override;
    void DestroyNativeWindow(HWND Wnd) override;
    void ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) override;
    void SetNativeBounds(HWND Wnd, const TRect& Bounds) override;
    void SetNativeCaption(HWND Wnd, const String& Caption) override;
    void ActivateNativeWindow(HWND Wnd) override;
    void InvalidateNative(HWND Wnd, const TRect& R) override;
    void SetNativeMouseGrab(HWND Wnd, bool Grab) override;
    TRect FrameExtents(HWND Wnd, const TNativeWindowParams& Params) override;
    void ImeChanged(HWND Wnd) override;
    void ImeCancel(HWND Wnd) override;
    void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) override;
    void KillNativeTimer(HWND Wnd, std::uintptr_t Id) override;
    std::vector<TBackendScreen> Screens() override;
    TPoint CursorPos() override;
    String ClipboardText() override;
    void SetClipboardText(const String& Text) override;
    void Beep() override;
    int SystemMetric(int Index) override;
    // Windows' own colours (GetSysColor), light, dark or high-contrast as the user set them.
    std::optional<TColorRef> SystemColor(int Index) override;
    TSize TextExtent(const TBackendFont& Font, const String& Text) override;
    std::vector<int> CaretPositions(const TBackendFont& Font, std::u32string_view Chars) override;
    int CaretBlinkTime() override;
    void ProcessNativeEvents(bool Wait) override;
    void Wake() override;

private:
    explicit TWin32Backend(TAccessibilitySink* Accessibility) : FAccessibility(Accessibility) {}

    // TW32Events
    void Paint(TW32Id Wnd, TW32Painter& Painter, const TW32Rect& Dirty) override;
    void Mouse(TW32Id Wnd, TW32MouseKind Kind, TW32Button Button, unsigned Shift, int X,
               int Y) override;
    void Wheel(TW32Id Wnd, int Delta, unsigned Shift, int X, int Y) override;
    void Key(TW32Id Wnd, bool Down, int Key, unsigned Shift, const String& Text) override;
    void Activated(TW32Id Wnd) override;
    void CloseRequest(TW32Id Wnd) override;
    void SessionEnds() override;
    void PopupDismissed(TW32Id Popup) override;
    void BoundsChanged(TW32Id Wnd, const TW32Rect& ClientOnScreen) override;
    void Timer(TW32Id Wnd, std::uintptr_t Id) override;
    void MouseLeave(TW32Id Wnd) override;
    TW32ImeQuery ImeQuery(TW32Id Wnd) override;
    void ImeComposition(TW32Id Wnd, const String& Commit, const String& Preedit,
                        int Cursor) override;
    bool Describe(const TW32Node& Node, TW32NodeInfo& Info) override;
    bool FocusedNode(TW32Id Wnd, TW32Node& Node) override;
    bool Press(const TW32Node& Node) override;
    void Posted() override;

    // The layer hears loss before gain, and the application's state around its windows'.
    void ReportActivation(HWND Now);
    HWND HeldActivation() const { return FPopupActive != 0 ? FPopupActive : FSystemActive; }

    TWin32Accessibility FAccessibility;
    std::unique_ptr<TW32System> FSystem;
    std::unordered_set<HWND> FPopups;
    TBackendSink* FSink = nullptr;
    HWND FSystemActive = 0; // the window the system has active
    HWND FPopupActive = 0;  // the open popup that holds the layer's activation; 0 for none
    HWND FReported = 0;     // the window the layer was last told is active
    bool FAppActive = false;
};
