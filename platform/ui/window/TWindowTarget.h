#pragma once
// What the window table, the window manager, focus and activation, the input context and the
// Windows-style API need of the control behind a handle: its handle and place among the
// windows, whether it shows, its surface, the child input lands on, its painting and bounds.
// TWinControl implements it, so the window layer calls its controls without knowing them.

#include "platform/ui/window/TCreateParams.h"
#include "platform/ui/window/TInputTarget.h"

class TBackendPainter;

class TWindowTarget : public virtual TInputTarget {
public:
    virtual HWND Handle() = 0;
    virtual bool HandleAllocated() const = 0;
    // The window at the top of the target's parents; the target itself at the top.
    virtual TWindowTarget* TopLevel() const = 0;
    // The nearest of the target's owners that is a window; nullptr for none.
    virtual TWindowTarget* OwnerWindow() const = 0;
    // Visible and on screen: the parent showing too (a top-level one: just visible).
    virtual bool Showing() const = 0;
    // Style bits the window was made with.
    virtual const TCreateParams& WindowParams() const = 0;

    virtual TRect ClientRect() const = 0;
    // Where the window rectangle and the client area's origin lie in the top-level surface.
    virtual TRect SurfaceWindowRect() = 0;
    virtual TPoint SurfaceClientOrigin() = 0;
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) = 0;

    // The visible child (disabled or not, windowed or not) at Pos in client coordinates;
    // nullptr for none.
    virtual TInputTarget* InputTargetAt(const TPoint& Pos) = 0;
    // Paints the window and its children onto Painter; Clip in surface coordinates.
    virtual void PaintTree(TBackendPainter& Painter, const TRect& Clip) = 0;

protected:
    ~TWindowTarget() = default;
};
