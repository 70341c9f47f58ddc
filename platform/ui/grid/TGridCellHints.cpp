/*
 * Starts and cancels the delayed hint of a grid cell, creating its window at the first text that
 * isn't empty.
 */
#include "platform/ui/grid/TGridCellHints.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/forms/TMessageHint.h"

void TGridCellHints::Pressed(const TGridCoord& Cell) {
    Cancel();
    // Set after Cancel, which clears FCell; Track then ignores moves within the pressed cell.
    FCell = Cell;
}

void TGridCellHints::Cancel() {
    FCell = {-1, -1};
    if (FWindow)
        FWindow->Cancel();
}

void TGridCellHints::ShowAfterPause(const String& Hint, const TPoint& Pointer) {
    if (Hint.empty())
        return;
    if (!FWindow)
        FWindow = new TMessageHint(&FGrid);
    FWindow->ShowHintAfterPause(Hint, FGrid.ClientToScreen(Pointer), GetParentForm(&FGrid));
}
