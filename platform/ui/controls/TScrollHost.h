#pragma once
// The mouse on the scroll bars a control draws in its own client area, wired once: a press on
// an arrow or on the track scrolls by an item or a page, a press on the thumb grabs it, a drag
// moves it and the release lets go. The control takes this as a second base, lays its bars
// out in ScrollBarAt and says in ScrollTo what a position means; whether a thumb is being
// dragged is the bar's own state, kept nowhere else.

#include "platform/ui/controls/TScrollBarPart.h"

class TScrollHost {
protected:
    TScrollHost() = default;
    ~TScrollHost() = default;

    // The bar that runs that way, laid out for the control's size and scroll position now;
    // nullptr when the control has none that way.
    virtual TScrollBarPart* ScrollBarAt(bool Vertical) = 0;
    // Makes Position (from 0, as the bar counts) the first in view, as far as the control allows.
    virtual void ScrollTo(bool Vertical, int Position) = 0;
    // A bar looks different (an arrow pushed in or let go).
    virtual void ScrollBarChanged() = 0;

    // A left-button press at P: true when it landed on a bar, which has then handled it.
    bool ScrollBarPress(const TPoint& P);
    // The pointer at P with the button down: the grabbed thumb follows it. True when a thumb
    // was being dragged.
    bool ScrollBarDrag(const TPoint& P);
    // The button released: nothing stays pressed. True when a thumb was being dragged.
    bool ScrollBarRelease();

private:
    // The bar whose thumb is grabbed, and which way it runs; nullptr when none.
    TScrollBarPart* DraggedBar(bool& Vertical);
};
