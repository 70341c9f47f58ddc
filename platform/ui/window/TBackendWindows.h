#pragma once
// A backend's native top-level windows: made, shown, placed and painted as the layer asks. The
// layer identifies each by its own handle; what happens to one comes back through the sink.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"

#include <cstdint>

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

class TBackendWindows {
public:
    virtual ~TBackendWindows() = default;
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
    // Whether the window, when next shown, is the application's modal window: the system then
    // keeps it above the others and takes no input for them. Told before each show.
    virtual void SetNativeModal(HWND, bool) {}
    // Ask for a NativePaint of R (surface coordinates) soon; requests are merged.
    virtual void InvalidateNative(HWND Wnd, const TRect& R) = 0;
    // What the system's frame adds around the surface of Wnd, a window with these parameters:
    // Left, Top, Right, Bottom widths (caption bar included in Top). Zero for WS_POPUP windows.
    // Each window has a frame of its own (a dialog's may differ from a main window's); for a
    // window without a native one yet (Wnd 0 or not created), the frame it would get.
    virtual TRect FrameExtents(HWND Wnd, const TNativeWindowParams& Params) = 0;
    // False for a shown popup (WS_POPUP with an owner) the window system did not let take the
    // input: a press outside the application then reaches neither it nor the layer, and it
    // closes only by what the layer hears (a key, a click inside).
    virtual bool NativePopupTakesInput(HWND) { return true; }
};
