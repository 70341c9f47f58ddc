#pragma once
// What the layer asks of a backend about input: the mouse grab, the cursor, the caret's blink
// and the input method. The input itself comes through the sink.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"

class TBackendInput {
public:
    virtual ~TBackendInput() = default;
    // While on, every press and release of the application goes to Wnd, also outside it
    // (a drop-down list closes on a click elsewhere).
    virtual void SetNativeMouseGrab(HWND Wnd, bool Grab) = 0;
    // The pointer's position in screen coordinates.
    virtual TPoint CursorPos() = 0;
    // Milliseconds the caret stays shown, and then hidden, as it blinks; 0: it does not blink.
    virtual int CaretBlinkTime() = 0;
    // The input method's view of Wnd changed (the focus moved inside it, the focused control's
    // caret, text or mode, the open state): the backend asks again by NativeImeQuery. Nothing
    // to do for a backend without an input method.
    virtual void ImeChanged(HWND) {}
    // Drops what the input method composes in Wnd: the layer has committed or dropped it.
    virtual void ImeCancel(HWND) {}
};
