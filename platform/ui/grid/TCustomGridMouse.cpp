// The grid under the mouse: a press picks a cell (or scrolls, on a scroll bar), a drag selects
// a range or moves the thumb, the release ends it.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

// Bounds and range are worked out anew on each call, so the bar fits the current layout without
// being told of changes. The range leaves out the fixed cells: with 10 rows, 1 of them fixed, and
// TopRow 4, it is 9 long and the position is 3.
TScrollBarPart& TCustomGrid::ScrollBar(bool Vertical) {
    const TRect client = ClientRect();
    const TRect cells = CellsRect();
    TScrollBarPart& bar = Vertical ? FVertBar : FHorzBar;
    if (Vertical) {
        bar.SetBounds({cells.Right, client.Top, client.Right, cells.Bottom}, true);
        bar.SetRange(RowCount() - FixedRows(), VisibleRowCount(), TopRow() - FixedRows());
    } else {
        bar.SetBounds({client.Left, cells.Bottom, cells.Right, client.Bottom}, false);
        bar.SetRange(ColCount() - FixedCols(), VisibleColCount(), LeftCol() - FixedCols());
    }
    return bar;
}

// Adds back the fixed count that ScrollBar took off: with 1 fixed row, Position 3 makes TopRow 4.
// A negative Position counts as 0; the upper end is not limited here.
void TCustomGrid::ScrollTo(bool Vertical, int Position) {
    if (Vertical)
        SetTopRow(FixedRows() + std::max(Position, 0));
    else
        SetLeftCol(FixedCols() + std::max(Position, 0));
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TRect cells = CellsRect();
    if (Button == mbLeft && !PtInRect(cells, {X, Y}) && PtInRect(ClientRect(), {X, Y})) {
        // The scroll bars (the corner between them takes none): the editor moves with its cell.
        ScrollBarPress({X, Y});
        return;
    }
    if (Button != mbLeft && FEditor.Mode() && FEditor.Shows()) {
        // Only the left button picks a cell: the editor stays as it is, text and selection.
        TWinControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    // Asked before the press hides the editor, takes the focus or moves the current cell, so a
    // refused value leaves all three as they were.
    if (!EditorAllowsLeave()) {
        SetMouseCapture(false);
        return;
    }
    FEditor.HideEdit();
    if (!ComponentState().Contains(csDesigning) && (CanFocus() || !GetParentForm(this))) {
        if (!Focused() && CanFocus())
            SetFocus();
        // The focus may not have come to the grid; the press then ends here, with no cell picked
        // and no drag begun.
        if (!IsActiveControl()) {
            SetMouseCapture(false);
            return;
        }
    }
    if (Button == mbLeft) {
        const TGridCoord hit = MouseCoord(X, Y);
        // Off the cells hit is -1, -1, which fails this test as well, so only a scrollable cell is
        // picked.
        if (hit.X >= FixedCols() && hit.Y >= FixedRows()) {
            if (FOptions.Contains(goEditing)) {
                if (hit == FCurrent) {
                    ShowEditor();
                } else {
                    MoveCurrent(hit.X, hit.Y, true, true);
                    FEditor.Update();
                }
                Click();
            } else {
                // Without editing the press starts a drag that MouseMove carries on. Click waits
                // for MouseUp, as the selection may still change.
                FGridState = gsSelecting;
                if (Shift.Contains(ssShift))
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
            }
        }
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

String TCustomGrid::GetCellHint(int, int) {
    return String();
}

String TCustomGrid::HintAt(const TPoint& Client, TRect& Area) {
    const TGridCoord cell = MouseCoord(Client.X, Client.Y);
    if (cell.X < 0 || cell.Y < 0)
        return TWinControl::HintAt(Client, Area);
    Area = CellRect(cell.X, cell.Y);
    const String hint = GetCellHint(cell.X, cell.Y);
    // The inherited hint's area is thrown away: Area stays the cell, so moving on to the next cell
    // asks for that one's hint.
    TRect whole;
    return hint.empty() ? TWinControl::HintAt(Client, whole) : hint;
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    if (ScrollBarDrag({X, Y})) {
        TWinControl::MouseMove(Shift, X, Y);
        return;
    }
    if (FGridState == gsSelecting && Shift.Contains(ssLeft)) {
        const TRect cells = CellsRect();
        // Outside the cells the nearest edge cell counts. The right and bottom edges are
        // exclusive: with cells from 0 to 200, an X of 250 becomes 199.
        const TGridCoord hit = MouseCoord(std::clamp(X, cells.Left, cells.Right - 1),
                                          std::clamp(Y, cells.Top, cells.Bottom - 1));
        if (hit.X >= FixedCols() && hit.Y >= FixedRows() && hit.X >= 0 && hit.Y >= 0) {
            // The end of the selection that follows the pointer. Comparing it with hit keeps moves
            // within one cell from selecting it again.
            const TGridCoord far = FOptions.Contains(goRangeSelect) ? FAnchor : FCurrent;
            if (hit != far) {
                if (FOptions.Contains(goRangeSelect))
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
            }
        }
    }
    TWinControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (ScrollBarRelease()) {
        TWinControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    // Kept because the state is reset before Click is raised, so a Click handler finds the drag
    // already over.
    const bool selecting = FGridState == gsSelecting;
    if (selecting)
        MouseMove(Shift, X, Y);
    FGridState = gsNormal;
    FEditor.Update();
    if (selecting)
        Click();
    TWinControl::MouseUp(Button, Shift, X, Y);
}
