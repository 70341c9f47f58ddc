#pragma once
// How a backend reports what happens to its windows: paint requests, input, activation, moves.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/window/InputMethod.h"
#include "platform/ui/window/TBackendPainter.h"

#include <cstdint>

enum TNativeMouseKind { nmPress, nmRelease, nmMove, nmDoubleClick };

// The layer's side: the backend reports native facts here, on the user-interface thread.
class TBackendSink {
public:
    virtual ~TBackendSink() = default;
    // The window wants (part of) its surface painted now; draw through Painter.
    virtual void NativePaint(HWND Wnd, TBackendPainter& Painter, const TRect& Dirty) = 0;
    // Button is the pressed or released one (ignored for nmMove); Shift holds the modifier keys
    // and the buttons down after the event; Pos is in surface coordinates.
    virtual void NativeMouse(HWND Wnd, TNativeMouseKind Kind, TMouseButton Button,
                             TShiftState Shift, TPoint Pos) = 0;
    // Delta in 1/120 notches, positive away from the user.
    virtual void NativeWheel(HWND Wnd, int Delta, TShiftState Shift, TPoint Pos) = 0;
    // Key is a virtual key code (VK_*); Text the characters the key produced (may be empty).
    virtual void NativeKey(HWND Wnd, bool Down, int Key, TShiftState Shift, const String& Text) = 0;
    // The window got (Active true) or lost the native keyboard focus and activation.
    virtual void NativeActivation(HWND Wnd, bool Active) = 0;
    // The application as a whole became the active one or stopped being it.
    virtual void NativeAppActivation(bool Active) = 0;
    // The close box, Alt+F4 or the system menu asked the window to close.
    virtual void NativeCloseRequest(HWND Wnd) = 0;
    // The window system closed the popup Wnd by itself (a press outside the application's
    // windows, the compositor's dismissal): for the layer the popup lost the activation.
    virtual void NativePopupDismissed(HWND Wnd) { (void)Wnd; }
    // The user (or the window manager) moved or resized the window; Bounds as in
    // TNativeWindowParams.
    virtual void NativeBoundsChanged(HWND Wnd, const TRect& Bounds) = 0;
    // The system's frame around Wnd turned out other than FrameExtents told before (it tells
    // the real one now); Wnd's bounds were reported again around the real frame just before.
    // Only Wnd's frame changed: other windows keep theirs.
    virtual void NativeFrameChanged(HWND Wnd) { (void)Wnd; }
    // A timer the layer set with SetNativeTimer is due.
    virtual void NativeTimer(HWND Wnd, std::uintptr_t Id) {
        (void)Wnd;
        (void)Id;
    }
    // The pointer left Wnd's surface (to another window or none of the application's).
    virtual void NativeMouseLeave(HWND) {}
    // The session ends (a logoff, a shutdown) and the process may be ended as soon as this
    // returns: what is to be kept must be kept before then.
    virtual void NativeSessionEnd() {}
    // The input method asks about the focused control of Wnd (TInputContext.h).
    virtual TImeQuery NativeImeQuery(HWND) { return {}; }
    // The input method composed in Wnd: Commit goes in as typed, then Preedit is shown.
    virtual void NativeImeComposition(HWND, const TImeComposition&) {}
};
