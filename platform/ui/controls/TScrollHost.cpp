/*
 * Maps a mouse event to one of a control's two possible bars and turns it into a scroll position
 * or a change of look. A press may start a drag, which lives in the bar itself; later moves find
 * the dragged bar by that state, and the release clears it.
 */
#include "platform/ui/controls/TScrollHost.h"

TScrollBarPart* TScrollHost::DraggedBar(bool& Vertical) {
    for (const bool vertical : {true, false}) {
        TScrollBarPart* bar = ScrollBarAt(vertical);
        if (bar && bar->Dragging()) {
            Vertical = vertical;
            return bar;
        }
    }
    return nullptr;
}

bool TScrollHost::ScrollBarPress(const TPoint& P) {
    for (const bool vertical : {true, false}) {
        TScrollBarPart* bar = ScrollBarAt(vertical);
        const TScrollBarZone zone = bar ? bar->HitTest(P) : szNone;
        if (zone == szNone)
            continue;
        if (bar->Press(zone, P))
            ScrollBarChanged();
        // The grabbed thumb moves with the pointer from here on; the rest scroll at once.
        if (!bar->Dragging())
            ScrollTo(vertical, bar->ScrollTarget(zone));
        return true;
    }
    return false;
}

bool TScrollHost::ScrollBarDrag(const TPoint& P) {
    bool vertical = false;
    TScrollBarPart* bar = DraggedBar(vertical);
    if (!bar)
        return false;
    ScrollTo(vertical, bar->DragTarget(P));
    return true;
}

bool TScrollHost::ScrollBarRelease() {
    bool vertical = false;
    const bool dragging = DraggedBar(vertical) != nullptr;
    bool changed = false;
    // Release stands left of the ||, so the second bar is let go even when the first has already
    // reported a change.
    for (const bool vertical : {true, false})
        if (TScrollBarPart* bar = ScrollBarAt(vertical))
            changed = bar->Release() || changed;
    if (changed)
        ScrollBarChanged();
    return dragging;
}
