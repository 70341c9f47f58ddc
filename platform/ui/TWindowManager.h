#pragma once
// The layer's window system: the handle table, the message queue, the keyboard focus, the active
// window, mouse capture, device contexts; and the sink through which the backend reports native
// facts, turned here into messages in Windows order:
//
//   focus moves:          WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one
//   activation:           [WM_ACTIVATEAPP 1 to every top-level window, when the application
//                          was inactive] WM_NCACTIVATE 0 and WM_ACTIVATE WA_INACTIVE to the old
//                          window, WM_NCACTIVATE 1 and WM_ACTIVATE to the new one (whose default
//                          handling moves the focus into it)
//   application leaves:   WM_NCACTIVATE 0, WM_ACTIVATE WA_INACTIVE to the active window,
//                          WM_ACTIVATEAPP 0 to every top-level window, WM_KILLFOCUS
//   press on an inactive window: the window is activated first, then the press is delivered
//   hiding the active window: another visible window of the application is activated (its
//                          owner first), or the application gives up the activation
//
// The backend's own reports of activation only confirm what the layer did, or tell it of a
// change the user made (a click on the title bar, Alt+Tab).

#include "platform/ui/Backend.h"
#include "platform/ui/Messages.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

class TControl;
class TWinControl;

struct TDCInfo {
    HWND Wnd = 0;
    TBackendPainter* Painter = nullptr; // nullptr: measuring only (GetDC outside a paint)
    TPoint Origin;                      // surface position of the canvas's (0, 0)
    TRect Clip;                         // surface coordinates
};

class TWindowManager : public TBackendSink {
public:
    TWindowManager();
    ~TWindowManager() override;

    // The handle table.
    HWND AllocateHandle(TWinControl* Control);
    void FreeHandle(HWND Wnd);
    TWinControl* FindControl(HWND Wnd) const;
    bool IsWindow(HWND Wnd) const { return FindControl(Wnd) != nullptr; }
    // Top-level windows with a handle, bottom of the z-order first.
    std::vector<HWND> TopLevelWindows() const { return FZOrder; }
    void BringToFront(HWND Wnd);

    // Messages.
    LRESULT Send(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    bool Post(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    // Dispatches one posted message; false when the queue is empty.
    bool DispatchPosted();
    bool HasPosted() const { return !FQueue.empty(); }

    // Focus and activation.
    HWND Focus() const { return FFocus; }
    // Moves the focus to Wnd (0: nowhere), activating its top-level window first; returns the
    // window that had it.
    HWND SetFocus(HWND Wnd);
    HWND Active() const { return FActive; }
    bool AppActive() const { return FAppActive; }
    // Activates a top-level window (0: the application gives up the activation).
    void SetActiveWindow(HWND Wnd, bool ByClick = false);
    // Shows or hides a top-level window, activating it when asked.
    void ShowTopLevel(HWND Wnd, bool Visible, bool Activate);
    bool IsTopLevelVisible(HWND Wnd) const;

    // Mouse capture: every mouse message goes to this control until released.
    TControl* CaptureControl() const { return FCapture; }
    void SetCaptureControl(TControl* Control);
    // The control under the mouse, for enter and leave.
    TControl* MouseControl() const { return FMouseControl; }
    void ControlDestroying(TControl* Control);

    // Device contexts.
    HDC GetDC(HWND Wnd);
    int ReleaseDC(HWND Wnd, HDC DC);
    HDC CreatePaintDC(HWND Wnd, TBackendPainter* Painter, TPoint Origin, const TRect& Clip);
    void DeletePaintDC(HDC DC);
    TDCInfo* DCInfo(HDC DC);

    // Painting: marks the rectangle (client coordinates of Wnd; nullptr: all) for repainting.
    void Invalidate(HWND Wnd, const TRect* R);
    // Paints a top-level window's invalid area now, when the backend supports it (it asks).
    void Update(HWND Wnd);

    // TBackendSink
    void NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& Dirty) override;
    void NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button, TShiftState Shift,
                     TPoint Pos) override;
    void NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) override;
    void NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift, const String& Text) override;
    void NativeActivation(HWND Wnd, bool Active) override;
    void NativeAppActivation(bool Active) override;
    void NativeCloseRequest(HWND Wnd) override;
    void NativeBoundsChanged(HWND Wnd, const TRect& Bounds) override;

    // The modifier keys of the key message being handled.
    TShiftState KeyShiftState() const { return FKeyShift; }
    // True while the window's bounds follow a move or resize the system reported.
    bool InNativeBounds(HWND Wnd) const { return FNativeBoundsOf == Wnd && Wnd != 0; }

    // Called when a backend is installed.
    void BackendChanged(TBackend* Backend);

private:
    struct TPosted {
        HWND Wnd;
        UINT Msg;
        WPARAM WParam;
        LPARAM LParam;
    };
    // Runs a native report, handing an exception that escapes it to the application.
    template <class F> void Guarded(F&& Body);
    void SendToTopLevels(UINT Msg, WPARAM WParam, LPARAM LParam);
    HWND NextActivatable(HWND Except) const;
    void DeliverMouse(TControl* Target, UINT Msg, TShiftState Shift, TPoint Screen);
    void TrackMouseControl(TControl* Control);

    std::map<HWND, TWinControl*> FHandles;
    HWND FNextHandle = 0x100;
    std::vector<HWND> FZOrder;
    std::map<HWND, bool> FVisibleTop;
    std::deque<TPosted> FQueue;
    HWND FFocus = 0;
    HWND FActive = 0;
    bool FAppActive = false;
    HWND FPendingNative = 0; // activation asked of the backend, not yet confirmed
    TControl* FCapture = nullptr;
    TControl* FMouseControl = nullptr;
    std::map<HDC, TDCInfo> FDCs;
    TShiftState FKeyShift;
    HWND FNativeBoundsOf = 0;
    HDC FNextDC = 1;
};

TWindowManager& WindowManager();
