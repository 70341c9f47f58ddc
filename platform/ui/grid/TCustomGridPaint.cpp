// Painting the grid: each cell in view (filled, then OnDrawCell, then its edges and focus),
// the grid lines after the cells, then the scroll bars.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/WinApi.h"
#include "platform/ui/edit/TOwnCanvasScope.h"
#include "platform/ui/grid/TInplaceEdit.h"

#include <algorithm>

namespace {

// Calls Body for each cell of the axis that is in view: the fixed ones, then the scrollable
// ones from TopLeft to the one that is cut off at Extent.
template <typename Body> void forEachInView(const TGridAxis& Axis, int Extent, Body&& body) {
    const int last = std::min(Axis.LastFullyVisible(Extent) + 1, Axis.Count() - 1);
    for (int i = 0; i < Axis.FixedCount(); ++i)
        body(i);
    for (int i = Axis.TopLeft(); i <= last; ++i)
        body(i);
}

void drawFixedEdges(TCanvas& Canvas, const TRect& R) {
    Canvas.Brush()->SetColor(clBtnHighlight);
    Canvas.FillRect({R.Left, R.Top, R.Right, R.Top + 1});
    Canvas.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom});
    Canvas.Brush()->SetColor(clBtnShadow);
    Canvas.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom});
    Canvas.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom});
}

// A dotted focus rectangle just inside the cell.
void drawFocusDots(TCanvas& Canvas, const TRect& R) {
    Canvas.Brush()->SetColor(clWindowFrame);
    const TRect f{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    for (int x = f.Left; x < f.Right; x += 2) {
        Canvas.FillRect({x, f.Top, x + 1, f.Top + 1});
        Canvas.FillRect({x, f.Bottom - 1, x + 1, f.Bottom});
    }
    for (int y = f.Top; y < f.Bottom; y += 2) {
        Canvas.FillRect({f.Left, y, f.Left + 1, y + 1});
        Canvas.FillRect({f.Right - 1, y, f.Right, y + 1});
    }
}

} // namespace

void TCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (OnDrawCell)
        OnDrawCell(this, ACol, ARow, ARect, AState);
}

TGridDrawState TCustomGrid::CellDrawState(const TCellPaint& Paint, int ACol, int ARow) const {
    TGridDrawState state;
    const bool fixed = ACol < FixedCols() || ARow < FixedRows();
    if (fixed)
        state.Include(gdFixed);
    if (Paint.Active && ACol == FCurrent.X && ARow == FCurrent.Y)
        state.Include(gdFocused);
    const TGridRect& s = Paint.Selection;
    if (!fixed && ACol >= s.Left && ACol <= s.Right && ARow >= s.Top && ARow <= s.Bottom)
        state.Include(gdSelected);
    return state;
}

void TCustomGrid::PaintCell(TCanvas& Canvas, const TCellPaint& Paint, int ACol, int ARow) {
    int left = 0;
    int top = 0;
    if (!FCols.Start(ACol, left) || !FRows.Start(ARow, top))
        return;
    const TRect rect{left, top, left + FCols.Size(ACol), top + FRows.Size(ARow)};
    TRect visible;
    if (!IntersectRect(visible, rect, Paint.Cells))
        return;
    const TGridDrawState state = CellDrawState(Paint, ACol, ARow);
    const bool fixed = state.Contains(gdFixed);
    const bool focused = state.Contains(gdFocused);
    Canvas.SetFont(Font());
    Canvas.Brush()->SetStyle(bsSolid);
    if (FDefaultDrawing) {
        const bool highlight =
            state.Contains(gdSelected) &&
            (!focused || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
        Canvas.Brush()->SetColor(fixed ? clBtnFace : highlight ? clHighlight : Color());
        if (highlight)
            Canvas.Font()->SetColor(clHighlightText);
        Canvas.FillRect(rect);
    }
    auto alive = AliveToken();
    DrawCell(ACol, ARow, rect, state);
    if (!*alive)
        return;
    if (FDefaultDrawing && fixed)
        drawFixedEdges(Canvas, rect);
    if (FDefaultDrawing && focused && !Paint.EditorShows && !FOptions.Contains(goRowSelect))
        drawFocusDots(Canvas, rect);
}

void TCustomGrid::PaintWindow(HDC DC) {
    TCanvas& canvas = *FCanvas;
    const TOwnCanvasScope scope(*this, canvas, DC);
    auto alive = AliveToken();
    const TCellPaint paint{CellsRect(), Selection(), IsActiveControl(),
                           FInplaceEdit && FInplaceEdit->Visible()};
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
    forEachInView(FRows, paint.Cells.Height(), [&](int row) {
        forEachInView(FCols, paint.Cells.Width(),
                      [&](int col) { PaintCell(canvas, paint, col, row); });
    });
    if (!*alive)
        return;
    if (FGridLineWidth > 0)
        PaintGridLines(canvas, paint.Cells);
    PaintScrollBars(canvas);
}

// The lines after each cell: the fixed ones dark, the others light.
void TCustomGrid::PaintGridLines(TCanvas& Canvas, const TRect& Cells) {
    int gridBottom = 0;
    int gridRight = 0;
    forEachInView(FRows, Cells.Height(), [&](int row) {
        int top = 0;
        if (FRows.Start(row, top))
            gridBottom = std::max(gridBottom, top + FRows.Size(row) + FGridLineWidth);
    });
    forEachInView(FCols, Cells.Width(), [&](int col) {
        int left = 0;
        if (FCols.Start(col, left))
            gridRight = std::max(gridRight, left + FCols.Size(col) + FGridLineWidth);
    });
    gridBottom = std::min(gridBottom, Cells.Bottom);
    gridRight = std::min(gridRight, Cells.Right);
    const int fixedRight = std::min(FCols.FixedExtent(), gridRight);
    const int fixedBottom = std::min(FRows.FixedExtent(), gridBottom);
    forEachInView(FCols, Cells.Width(), [&](int col) {
        int left = 0;
        if (!FCols.Start(col, left))
            return;
        const int x = left + FCols.Size(col);
        const bool fixedCol = col < FixedCols();
        if (FOptions.Contains(goFixedVertLine)) {
            Canvas.Brush()->SetColor(clWindowFrame);
            Canvas.FillRect({x, 0, x + FGridLineWidth, fixedCol ? gridBottom : fixedBottom});
        }
        if (!fixedCol && FOptions.Contains(goVertLine)) {
            Canvas.Brush()->SetColor(clSilver);
            Canvas.FillRect({x, fixedBottom, x + FGridLineWidth, gridBottom});
        }
    });
    forEachInView(FRows, Cells.Height(), [&](int row) {
        int top = 0;
        if (!FRows.Start(row, top))
            return;
        const int y = top + FRows.Size(row);
        const bool fixedRow = row < FixedRows();
        if (FOptions.Contains(goFixedHorzLine)) {
            Canvas.Brush()->SetColor(clWindowFrame);
            Canvas.FillRect({0, y, fixedRow ? gridRight : fixedRight, y + FGridLineWidth});
        }
        if (!fixedRow && FOptions.Contains(goHorzLine)) {
            Canvas.Brush()->SetColor(clSilver);
            Canvas.FillRect({fixedRight, y, gridRight, y + FGridLineWidth});
        }
    });
}

void TCustomGrid::PaintScrollBars(TCanvas& Canvas) {
    auto bar = [&](bool vertical) {
        const TScrollBarParts parts = ScrollBarParts(vertical);
        const TRect& r = parts.Bar;
        auto along = [&](int from, int to) {
            return vertical ? TRect{r.Left, from, r.Right, to} : TRect{from, r.Top, to, r.Bottom};
        };
        Canvas.Brush()->SetColor(clScrollBar);
        Canvas.FillRect(r);
        Canvas.Brush()->SetColor(clBtnFace);
        const TRect first = along(parts.Start, parts.Start + parts.Arrow);
        const int end = parts.Start + 2 * parts.Arrow + parts.Track;
        const TRect last = along(end - parts.Arrow, end);
        const TRect thumb = along(parts.Thumb, parts.Thumb + parts.ThumbLength);
        Canvas.FillRect(first);
        Canvas.FillRect(last);
        Canvas.FillRect(thumb);
        Canvas.Brush()->SetColor(clBtnShadow);
        Canvas.FrameRect(first);
        Canvas.FrameRect(last);
        Canvas.FrameRect(thumb);
    };
    if (VertScrollBarVisible())
        bar(true);
    if (HorzScrollBarVisible())
        bar(false);
}
