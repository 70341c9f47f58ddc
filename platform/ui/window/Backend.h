#pragma once
// The one interface through which the window layer talks to a window system.
//
// The layer owns all widget logic: controls, child windows, focus, activation, message order.
// A backend only gives it top-level native windows to paint into, reports native facts back
// (a paint request, a press, a key, "this window got the native focus"), and offers a few
// services (screens, cursor, clipboard, text measuring). Child controls have no native window:
// the layer paints them into their top-level window and routes input to them itself.
//
// Coordinates: screen pixels for window bounds, screens and the cursor; "surface" pixels (origin
// at the top-left of the native window's drawable area) for painting and mouse positions.
// Everything runs on the user-interface thread, except TBackend::Wake.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/base/TBackendFont.h"
#include "platform/ui/base/TColorRef.h"
#include "platform/ui/window/InputMethod.h"

#include <cstdint>
#include <string_view>
#include <vector>

// A block of 32-bit pixels 0xAARRGGBB, row by row, for pictures.
struct TBackendImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// Draws on one native window for the length of one paint request, in surface coordinates.
class TBackendPainter {
public:
    virtual ~TBackendPainter() = default;
    // Everything drawn afterwards is clipped to R (replaces the previous clip).
    virtual void SetClipRect(const TRect& R) = 0;
    virtual void FillRect(const TRect& R, TColorRef Color) = 0;
    // A line from From up to, not including, To (as LineTo draws it), Width pixels wide.
    virtual void DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) = 0;
    // Text whose cell's top-left corner is (X, Y); no background is drawn.
    virtual void DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                          TColorRef Color) = 0;
    virtual void DrawImage(const TRect& Dest, const TBackendImage& Image) = 0;
};

// One monitor: its full area and its work area (minus task bars), in screen coordinates.
struct TBackendScreen {
    TRect Bounds;
    TRect WorkArea;
};

// What a native top-level window is created with; the bits are the layer's CreateParams ones
// (WS_*, WS_EX_*, CS_* of platform/ui/window/Messages.h).
struct TNativeWindowParams {
    TRect Bounds; // the surface in screen coordinates (outer frame not included)
    String Caption;
    // WS_CAPTION: a title bar; WS_SYSMENU: a close box; WS_MINIMIZEBOX, WS_MAXIMIZEBOX: those
    // boxes; WS_THICKFRAME: sizeable by the border; WS_POPUP without WS_CAPTION: no frame of the
    // system at all (the layer draws a WS_BORDER line itself, inside the surface).
    std::uint32_t Style = 0;
    // WS_EX_TOPMOST: stays above other windows; WS_EX_NOACTIVATE: never takes the activation
    // (drop-down lists); WS_EX_TOOLWINDOW: no taskbar entry.
    std::uint32_t ExStyle = 0;
    std::uint32_t ClassStyle = 0; // CS_DROPSHADOW: a shadow where the system draws one
    HWND Owner = 0;               // an owned window has no taskbar entry and stays above its owner
};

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
    // The input method asks about the focused control of Wnd (TInputContext.h).
    virtual TImeQuery NativeImeQuery(HWND) { return {}; }
    // The input method composed in Wnd: Commit goes in as typed, then Preedit is shown.
    virtual void NativeImeComposition(HWND, const TImeComposition&) {}
};

// The pixel of a caret position of TBackend::CaretPositions: halfway between two pixels, the
// glyph's ink falls on the left one.
constexpr int CaretPixel(int Position) {
    return (Position + 31) >> 6;
}

class TBackend {
public:
    virtual ~TBackend() = default;

    // Installed once by the layer before any window is created.
    virtual void SetSink(TBackendSink* Sink) = 0;

    // Windows are created hidden and identified by the layer's handle.
    virtual void CreateNativeWindow(HWND Wnd, const TNativeWindowParams& Params) = 0;
    virtual void DestroyNativeWindow(HWND Wnd) = 0;
    // Show or hide. Activate: also ask the system to give it the activation and focus (the layer
    // does its own activation order at once; the system's answer comes as NativeActivation).
    virtual void ShowNativeWindow(HWND Wnd, bool Visible, bool Activate) = 0;
    virtual void SetNativeBounds(HWND Wnd, const TRect& Bounds) = 0;
    virtual void SetNativeCaption(HWND Wnd, const String& Caption) = 0;
    // Ask for the window to be activated and raised (already visible).
    virtual void ActivateNativeWindow(HWND Wnd) = 0;
    // Ask for a NativePaint of R (surface coordinates) soon; requests are merged.
    virtual void InvalidateNative(HWND Wnd, const TRect& R) = 0;
    // While on, every press and release of the application goes to Wnd, also outside it
    // (a drop-down list closes on a click elsewhere).
    virtual void SetNativeMouseGrab(HWND Wnd, bool Grab) = 0;
    // What the system's frame adds around the surface of Wnd, a window with these parameters:
    // Left, Top, Right, Bottom widths (caption bar included in Top). Zero for WS_POPUP windows.
    // Each window has a frame of its own (a dialog's may differ from a main window's); for a
    // window without a native one yet (Wnd 0 or not created), the frame it would get.
    virtual TRect FrameExtents(HWND Wnd, const TNativeWindowParams& Params) = 0;
    // The input method's view of Wnd changed (the focus moved inside it, the focused control's
    // caret, text or mode, the open state): the backend asks again by NativeImeQuery.
    virtual void ImeChanged(HWND) {}
    // Drops what the input method composes in Wnd: the layer has committed or dropped it.
    virtual void ImeCancel(HWND) {}

    // Timers: NativeTimer(Wnd, Id) every Ms milliseconds, from Ms after the call on, until the
    // timer is killed. Setting a timer that runs starts it over with the new period.
    virtual void SetNativeTimer(HWND Wnd, std::uintptr_t Id, int Ms) = 0;
    virtual void KillNativeTimer(HWND Wnd, std::uintptr_t Id) = 0;

    // Services.
    virtual std::vector<TBackendScreen> Screens() = 0; // the primary screen first; never empty
    virtual TPoint CursorPos() = 0;
    virtual String ClipboardText() = 0;
    virtual void SetClipboardText(const String& Text) = 0;
    virtual void Beep() = 0;
    // SM_* of platform/ui/window/Messages.h; 0 for an index the backend does not know.
    virtual int SystemMetric(int Index) = 0;
    virtual TSize TextExtent(const TBackendFont& Font, const String& Text) = 0;
    // The x of every caret position of Chars drawn as one run from x 0 (DrawText), in 64ths of
    // a pixel (CaretPixel gives the pixel): Chars.size() + 1 of them, the first 0, the last the
    // run's width. They come from the shaping the painter draws with, so a caret stands where
    // the glyphs meet, which sums of single characters' widths miss (fractional advances,
    // kerning); kept in 64ths, positions of pieces of a line add up as the line's do.
    virtual std::vector<int> CaretPositions(const TBackendFont& Font,
                                            std::u32string_view Chars) = 0;
    // Milliseconds the caret stays shown, and then hidden, as it blinks; 0: it does not blink.
    virtual int CaretBlinkTime() = 0;

    // The loop. ProcessNativeEvents delivers pending native events to the sink; with Wait it
    // first blocks until one arrives or Wake is called. Wake may be called from any thread.
    virtual void ProcessNativeEvents(bool Wait) = 0;
    virtual void Wake() = 0;
};

// The metrics that are the same whatever the window system: scroll bars, borders, edges, the
// double-click rectangle; 0 for any other index. Backends answer the rest and fall back on this.
int StandardSystemMetric(int Index);

// The backend in use; SetBackend installs it (not owned) and hands it the layer's sink.
TBackend* GetBackend();
void SetBackend(TBackend* Backend);
