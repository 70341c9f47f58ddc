#pragma once
// Where a popup (a menu, a hint, a drop-down list, the popup calendar) opens at a screen point,
// against the work area of the monitor at that point: below the point, or, where the work area
// has no room below, above the thing it hangs from; never past the work area's top, so that a
// popup with room neither below nor above slides to lie inside the work area.

#include "platform/ui/base/Geometry.h"

// How a popup meets the work area's left and right edges.
enum class TPopupSide {
    FlipLeft, // right of the point, or left of it where there is no room (a menu, a hint)
    Shift,    // left-aligned with the point, moved just inside the work area (a drop-down)
};

struct TPopupPlacement {
    // How far above At the popup's bottom goes when it opens upwards: the height of the thing
    // it hangs from (a drop-down opens above its control, a hint above the pointer).
    int Skip = 0;
    TPopupSide Side = TPopupSide::FlipLeft;
};

TPoint PopupPosition(TPoint At, TSize Size, TPopupPlacement How = {});
