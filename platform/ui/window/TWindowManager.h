#pragma once
// The layer's window system as the controls see it: the windows and their messages
// (TWindowTable), the focus and the activation (TFocusActivation), mouse capture, device
// contexts, painting; and the sink through which the backend reports native facts, turned here
// into messages.

#include "platform/ui/window/Backend.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/TFocusActivation.h"
#include "platform/ui/window/TWindowTable.h"

#include <functional>
#include <map>
#include <set>
#include <utility>

class TInputTarget;

struct TDCInfo {
    HWND Wnd = 0;
    TBackendPainter* Painter = nullptr; // nullptr: measuring only (GetDC outside a paint)
    TPoint Origin;                      // surface position of the canvas's (0, 0)
    TRect Clip;                         // surface coordinates
};

class TWindowManager : public TWindowTable, public TBackendSink {
public:
    TWindowManager();
    ~TWindowManager() override;

    // Frees a handle: hides its window and forgets it everywhere.
    void FreeHandle(HWND Wnd);

    // Focus and activation.
    HWND Focus() const { return FFocusActivation.Focus(); }
    HWND SetFocus(HWND Wnd) { return FFocusActivation.SetFocus(Wnd); }
    HWND Active() const { return FFocusActivation.Active(); }
    HWND LastActive() const { return FFocusActivation.LastActive(); }
    bool AppActive() const { return FFocusActivation.AppActive(); }
    void SetActiveWindow(HWND Wnd, bool ByClick = false) {
        FFocusActivation.SetActiveWindow(Wnd, ByClick);
    }
    // Shows or hides a top-level window, activating it when asked.
    void ShowTopLevel(HWND Wnd, bool Visible, bool Activate);

    // Mouse capture: every mouse message goes to this control until released.
    TInputTarget* CaptureControl() const { return FCapture; }
    void SetCaptureControl(TInputTarget* Control);
    // A control going: it holds the capture no longer, nor is it the one under the mouse.
    void ControlDestroying(TInputTarget* Control);

    // Timers: WM_TIMER with the timer's Id in WParam, every Ms milliseconds, until killed or
    // the window is destroyed.
    void SetTimer(HWND Wnd, std::uintptr_t Id, int Ms);
    void KillTimer(HWND Wnd, std::uintptr_t Id);
    bool HasTimer(HWND Wnd, std::uintptr_t Id) const { return FTimers.count({Wnd, Id}) != 0; }

    // Device contexts.
    HDC GetDC(HWND Wnd);
    int ReleaseDC(HWND Wnd, HDC DC);
    HDC CreatePaintDC(HWND Wnd, TBackendPainter* Painter, TPoint Origin, const TRect& Clip);
    void DeletePaintDC(HDC DC);
    TDCInfo* DCInfo(HDC DC);

    // Painting: marks the rectangle (client coordinates of Wnd; nullptr: all) for repainting.
    void Invalidate(HWND Wnd, const TRect* R);

    // TBackendSink
    void NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& Dirty) override;
    void NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button, TShiftState Shift,
                     TPoint Pos) override;
    void NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) override;
    void NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift, const String& Text) override;
    void NativeActivation(HWND Wnd, bool Active) override;
    void NativeAppActivation(bool Active) override;
    void NativeCloseRequest(HWND Wnd) override;
    void NativePopupDismissed(HWND Wnd) override;
    void NativeBoundsChanged(HWND Wnd, const TRect& Bounds) override;
    void NativeFrameChanged(HWND Wnd) override;
    void NativeTimer(HWND Wnd, std::uintptr_t Id) override;
    void NativeMouseLeave(HWND Wnd) override;
    void NativeSessionEnd() override;
    // What the session's end runs, at once (the application sets it).
    std::function<void()> OnSessionEnd;
    TImeQuery NativeImeQuery(HWND Wnd) override;
    void NativeImeComposition(HWND Wnd, const TImeComposition& Composition) override;

    // The modifier keys of the key message being handled.
    TShiftState KeyShiftState() const { return FKeyShift; }
    // True while the window's bounds follow a move or resize the system reported.
    bool InNativeBounds(HWND Wnd) const { return FNativeBoundsOf == Wnd && Wnd != 0; }

    // The backend in use (nullptr: none), which GetBackend returns, and installing one, which
    // SetBackend does: the one before reports nothing more, the new one reports to this sink.
    TBackend* CurrentBackend() const { return FBackend; }
    void InstallBackend(TBackend* Backend);

private:
    void DeliverMouse(TInputTarget* Target, UINT Msg, TShiftState Shift, TPoint Screen);
    void TrackMouseControl(TInputTarget* Control);

    TBackend* FBackend = nullptr;
    TFocusActivation FFocusActivation{*this};
    TInputTarget* FCapture = nullptr;
    TInputTarget* FMouseControl = nullptr;
    std::map<HDC, TDCInfo> FDCs;
    std::set<std::pair<HWND, std::uintptr_t>> FTimers;
    TShiftState FKeyShift;
    HWND FNativeBoundsOf = 0;
    HDC FNextDC = 1;
};

TWindowManager& WindowManager();
