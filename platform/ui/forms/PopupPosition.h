#pragma once
// Where a small popup (a menu, a hint) opens at a screen point: below and right of it, or, where
// the monitor's work area has no room, above and left of it, never past the work area's top
// left.

#include "platform/ui/graphics/Geometry.h"
#include "platform/ui/window/Handles.h"
#include "platform/ui/window/ShiftState.h"

// Skip: how far above At the popup's bottom goes when it opens upwards (a hint below the pointer
// opens above the pointer, not over it).
TPoint PopupPosition(TPoint At, TSize Size, int Skip = 0);
