#pragma once
// Where a navigation key takes a grid: from its current cell and the first scrollable cells in
// view to the target cell and the new first cells. Arrows, Page Up/Down, Home/End and Tab (with
// goTabs), each also with Ctrl; Tab and Shift+Tab wrap at the ends of a line and of the grid.
// With goRowSelect, Left and Right move by a row and Home/End go to the first and the last row.
// The target is always a scrollable cell: fixed cells are never reached.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/grid/TGridCoord.h"
#include "platform/ui/grid/TGridOptions.h"

// The grid as navigation sees it. X counts columns, Y rows.
struct TGridNavigationView {
    TGridCoord Count;
    TGridCoord Fixed;
    TGridCoord Current;
    TGridCoord TopLeft;
    // Scrollable cells wholly in view from TopLeft, at least 1.
    TGridCoord Visible;
    // The largest TopLeft that still fills the view.
    TGridCoord MaxTopLeft;
};

struct TGridNavigationTarget {
    bool Handled = false; // false: the key is not a navigation key here
    TGridCoord Current;
    TGridCoord TopLeft;
    bool MoveAnchor = true; // false: Shift extends the selection
};

TGridNavigationTarget GridNavigationTarget(int Key, TShiftState Shift, TGridOptions Options,
                                           const TGridNavigationView& From);
