#pragma once
// How the window layer talks to a window system: a backend hands out the parts below, each with
// a job of its own, so that a backend can be written a part at a time.
//
// The layer owns all widget logic: controls, child windows, focus, activation, message order.
// A backend only gives it top-level native windows to paint into (TBackendWindows, painted
// through a TBackendPainter), reports native facts back to the sink (TBackendSink: a paint
// request, a press, a key, "this window got the native focus"), runs the loop and its timers
// (TBackendLoop), and offers a few services: the grab, the cursor and the input method
// (TBackendInput), text measuring (TBackendFonts), screens, metrics, the desktop's colours and
// the bell (TBackendDesktop), the clipboard (TBackendClipboard). Child controls have no native
// window: the layer paints them into their top-level window and routes input to them itself. A
// screen reader reaches the layer through platform/ui/access/TAccessibilitySink.h, which a
// backend's bridge is given.
//
// Coordinates: screen pixels for window bounds, screens and the cursor; "surface" pixels (origin
// at the top-left of the native window's drawable area) for painting and mouse positions.
// Everything runs on the user-interface thread, except TBackendLoop::Wake.

#include "platform/ui/window/TBackendClipboard.h"
#include "platform/ui/window/TBackendDesktop.h"
#include "platform/ui/window/TBackendFonts.h"
#include "platform/ui/window/TBackendInput.h"
#include "platform/ui/window/TBackendLoop.h"
#include "platform/ui/window/TBackendSink.h"
#include "platform/ui/window/TBackendWindows.h"

class TBackend {
public:
    virtual ~TBackend() = default;

    // Installed once by the layer before any window is created.
    virtual void SetSink(TBackendSink* Sink) = 0;

    virtual TBackendLoop& Loop() = 0;
    virtual TBackendWindows& Windows() = 0;
    virtual TBackendInput& Input() = 0;
    virtual TBackendFonts& Fonts() = 0;
    virtual TBackendDesktop& Desktop() = 0;
    virtual TBackendClipboard& Clipboard() = 0;
};

// The backend in use; SetBackend installs it (not owned) and hands it the layer's sink. Both are
// the window manager's (TWindowManager.cpp), which is that sink.
TBackend* GetBackend();
void SetBackend(TBackend* Backend);
