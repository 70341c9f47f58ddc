#pragma once
// What the window layer needs of any control that input reaches: a windowed control, or one
// that paints on its parent's window (a speed button, an image). The window manager keeps the
// control holding the mouse capture and the one under the pointer as input targets and sends
// them their messages; TControl implements it.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/window/Messages.h"

class TWindowTarget;

class TInputTarget {
public:
    // Sends a message straight to the target's message procedure; returns its Result.
    virtual LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) = 0;
    virtual TPoint ClientToScreen(const TPoint& Point) const = 0;
    virtual TPoint ScreenToClient(const TPoint& Point) const = 0;
    virtual bool Enabled() const = 0;
    // A double click reaches the target as one; otherwise as a second press.
    virtual bool TakesDoubleClicks() const = 0;
    // The target itself when it is a window, else nullptr.
    virtual TWindowTarget* AsWindow() = 0;
    // The window the target lies in; nullptr for a top-level window or a control on none.
    virtual TWindowTarget* ParentWindow() const = 0;

protected:
    ~TInputTarget() = default;
};

// The window that holds Target's input: the target itself when it is a window, else its parent.
inline TWindowTarget* HostWindowOf(TInputTarget* Target) {
    TWindowTarget* window = Target->AsWindow();
    return window ? window : Target->ParentWindow();
}
