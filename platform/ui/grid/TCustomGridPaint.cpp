// Painting the grid: each cell in view (filled, then OnDrawCell, then its edges and focus),
// the grid lines after the cells, then the scroll bars.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/graphics/DrawEdge.h"
#include "platform/ui/graphics/DrawFocusRect.h"
#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

// Calls Body for each cell of the axis that is in view: the fixed ones, then the scrollable
// ones from TopLeft to the one that is cut off at Extent.
template <typename Body> void forEachInView(const TGridAxis& Axis, int Extent, Body&& body) {
    // One past the last whole cell takes in the one cut off at Extent, and the cap keeps it on the
    // axis: of 10 cells, with 5 the last whole one, the loop ends at 6; with 9 it ends at 9.
    const int last = std::min(Axis.LastFullyVisible(Extent) + 1, Axis.Count() - 1);
    for (int i = 0; i < Axis.FixedCount(); ++i)
        body(i);
    for (int i = Axis.TopLeft(); i <= last; ++i)
        body(i);
}

} // namespace

void TCustomGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    Raise(OnDrawCell, this, ACol, ARow, ARect, AState);
}

// A fixed cell is never marked selected, even where the selection's bounds cover it. The current
// cell is marked focused only while the grid is active.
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
    // Serves only to skip cells wholly outside the area. A cell that is cut off is still drawn
    // with its full rectangle, so its content is laid out as if all of it showed; the scroll bars,
    // painted later, cover what runs under them.
    if (!IntersectRect(visible, rect, Paint.Cells))
        return;
    const TGridDrawState state = CellDrawState(Paint, ACol, ARow);
    const bool fixed = state.Contains(gdFixed);
    const bool focused = state.Contains(gdFocused);
    // Set again for each cell, since the one before may have left the highlight's text colour or a
    // handler's own font on the canvas.
    Canvas.SetFont(Font());
    Canvas.Brush()->SetStyle(bsSolid);
    // The focused cell normally keeps the plain background, to stand out in a range: with columns
    // 2 to 4 selected and column 2 current, 3 and 4 are highlighted and 2 is not. In an inactive
    // grid no cell is focused, so 2 is highlighted too.
    const bool highlight =
        state.Contains(gdSelected) &&
        (!focused || FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect));
    const TColor background = fixed ? clBtnFace : highlight ? clHighlight : Color();
    if (FDefaultDrawing) {
        Canvas.Brush()->SetColor(background);
        if (highlight)
            Canvas.Font()->SetColor(clHighlightText);
        Canvas.FillRect(rect);
    }
    // Called between the fill and the edges, so that what a handler paints covers the background
    // but not the edge or the focus frame. With DefaultDrawing off, it draws straight on the
    // grid's Color from PaintWindow.
    DrawCell(ACol, ARow, rect, state);
    if (FDefaultDrawing && fixed) {
        TRect edge = rect;
        DrawEdge(Canvas, edge, clBtnHighlight, clBtnShadow);
    }
    if (FDefaultDrawing && focused && !Paint.EditorShows && !FOptions.Contains(goRowSelect))
        // On the cell's edge, over the two pixels the text keeps free; on the highlight in the
        // highlight's text colour, so it shows on either.
        DrawFocusFrame(rect, highlight ? clHighlightText : clHighlight, background);
}

// Draws on FCanvas, which PaintWindow ties to its DC, so it belongs inside a paint only.
void TCustomGrid::DrawFocusFrame(const TRect& ARect, TColor Color, TColor Background) {
    DrawFocusRect(*FCanvas, ARect, Color, Background);
}

void TCustomGrid::PaintWindow(HDC DC) {
    TCanvas& canvas = *FCanvas;
    const TCanvasDCScope scope(canvas, DC);
    // Taken once, so all cells are painted against the same selection and activity even if a draw
    // handler changes them. FCurrent is not part of it and is read for each cell.
    const TCellPaint paint{CellsRect(), Selection(), IsActiveControl(), FEditor.Shows()};
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    // Shows wherever nothing is painted later: past the last row and column, and in the gaps
    // between cells whose line option is off.
    canvas.FillRect(ClientRect());
    forEachInView(FRows, paint.Cells.Height(), [&](int row) {
        forEachInView(FCols, paint.Cells.Width(),
                      [&](int col) { PaintCell(canvas, paint, col, row); });
    });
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
    // The fixed part may be larger than what is in view; the cap keeps its lines inside the grid.
    const int fixedRight = std::min(FCols.FixedExtent(), gridRight);
    const int fixedBottom = std::min(FRows.FixedExtent(), gridBottom);
    forEachInView(FCols, Cells.Width(), [&](int col) {
        int left = 0;
        if (!FCols.Start(col, left))
            return;
        const int x = left + FCols.Size(col);
        const bool fixedCol = col < FixedCols();
        // A fixed column's dark line runs the full height; a scrollable column's covers only the
        // fixed rows, and the light line takes over from fixedBottom. The two pieces do not
        // overlap, so each option can be off without the other's line changing.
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
        // The same scheme crosswise: the line lies just below the cell, so a row starting at 21
        // and 20 high has it at 41. In a scrollable row the dark piece ends at fixedRight, where
        // the light one begins.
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
    const bool vertical = VertScrollBarVisible();
    const bool horizontal = HorzScrollBarVisible();
    // ScrollBar brings bounds and range up to date before painting, so the thumb shows the current
    // TopRow or LeftCol.
    if (vertical)
        ScrollBar(true).Paint(Canvas);
    if (horizontal)
        ScrollBar(false).Paint(Canvas);
    if (!vertical || !horizontal)
        return;
    // The square where the bars meet is plain, whatever the cells cut off there drew.
    const TRect cells = CellsRect();
    const TRect client = ClientRect();
    Canvas.Brush()->SetColor(clBtnFace);
    Canvas.FillRect({cells.Right, cells.Bottom, client.Right, client.Bottom});
}
