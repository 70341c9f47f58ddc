/*
 * Turns pointer moves into cell hints: on entering another cell it cancels the old hint and only
 * then records the new cell, since cancelling resets the record to {-1, -1}; a cell with empty
 * text starts no wait.
 */
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/grid/TGridMessageHint.h"

String TCustomGrid::GetCellHint(int, int) {
    return String();
}

void TCustomGrid::TrackCellHint(int X, int Y) {
    const TGridCoord cell = MouseCoord(X, Y);
    // Within the same cell the waiting hint, or the one that shows, stays.
    if (cell == FHintCell)
        return;
    CancelCellHint();
    FHintCell = cell;
    const String hint = cell.X < 0 ? String() : GetCellHint(cell.X, cell.Y);
    if (hint.empty())
        return;
    if (!FCellHint)
        FCellHint = new TGridMessageHint(this);
    FCellHint->ShowHintAfterPause(hint, ClientToScreen({X, Y}), GetParentForm(this));
}

void TCustomGrid::CancelCellHint() {
    FHintCell = {-1, -1};
    if (FCellHint)
        FCellHint->Cancel();
}
