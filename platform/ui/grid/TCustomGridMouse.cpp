// The grid under the mouse: a press picks a cell (or scrolls, on a scroll bar), a drag selects
// a range or moves the thumb, the release ends it.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/TCustomForm.h"
#include "platform/ui/WinApi.h"

#include <algorithm>

TCustomGrid::TScrollBarParts TCustomGrid::ScrollBarParts(bool Vertical) const {
    const TRect client = ClientRect();
    const TRect cells = CellsRect();
    TScrollBarParts parts;
    parts.Bar = Vertical ? TRect{cells.Right, client.Top, client.Right, cells.Bottom}
                         : TRect{client.Left, cells.Bottom, cells.Right, client.Bottom};
    const int length = Vertical ? parts.Bar.Height() : parts.Bar.Width();
    const int thickness = Vertical ? parts.Bar.Width() : parts.Bar.Height();
    parts.Start = Vertical ? parts.Bar.Top : parts.Bar.Left;
    parts.Arrow = std::min(thickness, length / 2);
    parts.Track = std::max(length - 2 * parts.Arrow, 0);
    const int position = Vertical ? TopRow() - FixedRows() : LeftCol() - FixedCols();
    const int page = Vertical ? VisibleRowCount() : VisibleColCount();
    parts.Span = std::max(Vertical ? RowCount() - FixedRows() : ColCount() - FixedCols(), 1);
    parts.Thumb = parts.Start + parts.Arrow + parts.Track * position / parts.Span;
    parts.ThumbLength =
        std::max(parts.Track * std::min(page, parts.Span) / parts.Span, std::min(parts.Track, 8));
    return parts;
}

void TCustomGrid::ThumbTrack(bool Vertical, int Position) {
    const TScrollBarParts parts = ScrollBarParts(Vertical);
    if (parts.Track <= 0)
        return;
    const int offset = Position - parts.Start - parts.Arrow;
    // The nearest first cell for that thumb start.
    const int first = (offset * parts.Span + parts.Track / 2) / parts.Track;
    if (Vertical)
        SetTopRow(FixedRows() + std::max(first, 0));
    else
        SetLeftCol(FixedCols() + std::max(first, 0));
}

void TCustomGrid::ScrollBarPress(bool Vertical, int Position) {
    const TScrollBarParts parts = ScrollBarParts(Vertical);
    const int page = std::max(Vertical ? VisibleRowCount() : VisibleColCount(), 1);
    const int first = Vertical ? TopRow() : LeftCol();
    auto scrollTo = [&](int Value) { Vertical ? SetTopRow(Value) : SetLeftCol(Value); };
    if (Position < parts.Start + parts.Arrow) {
        scrollTo(first - 1);
    } else if (Position >= parts.Start + parts.Arrow + parts.Track) {
        scrollTo(first + 1);
    } else if (Position >= parts.Thumb && Position < parts.Thumb + parts.ThumbLength) {
        // The thumb follows the pointer until the button is released.
        FGridState = gsThumbTracking;
        FThumbVertical = Vertical;
        FThumbGrab = Position - parts.Thumb;
    } else {
        scrollTo(Position < parts.Thumb ? first - page : first + page);
    }
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    auto alive = AliveToken();
    const TRect cells = CellsRect();
    if (Button == mbLeft && !PtInRect(cells, {X, Y}) && PtInRect(ClientRect(), {X, Y})) {
        // The scroll bars: the editor moves with its cell.
        if (X >= cells.Right && Y < cells.Bottom)
            ScrollBarPress(true, Y);
        else if (Y >= cells.Bottom && X < cells.Right)
            ScrollBarPress(false, X);
        return;
    }
    if (!EditorAllowsLeave()) {
        SetMouseCapture(false);
        return;
    }
    HideEdit();
    if (!*alive)
        return;
    if (!ComponentState().Contains(csDesigning) && (CanFocus() || !GetParentForm(this))) {
        if (!Focused() && CanFocus())
            SetFocus();
        if (!*alive)
            return;
        if (!IsActiveControl()) {
            SetMouseCapture(false);
            return;
        }
    }
    if (Button == mbLeft) {
        const TGridCoord hit = MouseCoord(X, Y);
        if (hit.X >= FixedCols() && hit.Y >= FixedRows()) {
            if (FOptions.Contains(goEditing)) {
                if (hit == FCurrent) {
                    ShowEditor();
                } else {
                    MoveCurrent(hit.X, hit.Y, true, true);
                    if (!*alive)
                        return;
                    UpdateEdit();
                }
                if (!*alive)
                    return;
                Click();
                if (!*alive)
                    return;
            } else {
                FGridState = gsSelecting;
                if (Shift.Contains(ssShift))
                    MoveAnchor(hit);
                else
                    MoveCurrent(hit.X, hit.Y, true, true);
                if (!*alive)
                    return;
            }
        }
    }
    TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    if (FGridState == gsThumbTracking) {
        ThumbTrack(FThumbVertical, (FThumbVertical ? Y : X) - FThumbGrab);
        TWinControl::MouseMove(Shift, X, Y);
        return;
    }
    if (FGridState == gsSelecting && Shift.Contains(ssLeft)) {
        const TRect cells = CellsRect();
        const TGridCoord hit = MouseCoord(std::clamp(X, cells.Left, cells.Right - 1),
                                          std::clamp(Y, cells.Top, cells.Bottom - 1));
        if (hit.X >= FixedCols() && hit.Y >= FixedRows() && hit.X >= 0 && hit.Y >= 0) {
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
    auto alive = AliveToken();
    if (FGridState == gsThumbTracking) {
        FGridState = gsNormal;
        TWinControl::MouseUp(Button, Shift, X, Y);
        return;
    }
    const bool selecting = FGridState == gsSelecting;
    if (selecting)
        MouseMove(Shift, X, Y);
    FGridState = gsNormal;
    if (!*alive)
        return;
    UpdateEdit();
    if (!*alive)
        return;
    if (selecting) {
        Click();
        if (!*alive)
            return;
    }
    TWinControl::MouseUp(Button, Shift, X, Y);
}
