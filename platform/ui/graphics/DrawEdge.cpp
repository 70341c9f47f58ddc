/*
 * Draws edges as one-pixel brush fills, frame by frame from the outside in, with the rectangle
 * itself carrying the progress.
 */
#include "platform/ui/graphics/DrawEdge.h"

#include "platform/ui/graphics/TBrushScope.h"

void DrawEdge(TCanvas& Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width,
              TBevelEdges Edges) {
    const TBrushScope brush(Canvas);
    for (int i = 0; i < Width; ++i) {
        Canvas.Brush()->SetColor(TopLeft);
        if (Edges.Contains(beTop))
            Canvas.FillRect({R.Left, R.Top, R.Right, R.Top + 1});
        if (Edges.Contains(beLeft))
            Canvas.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom});
        // Has to follow the top and left lines, so that the bottom-left and top-right corners end
        // in this colour.
        Canvas.Brush()->SetColor(BottomRight);
        if (Edges.Contains(beBottom))
            Canvas.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom});
        if (Edges.Contains(beRight))
            Canvas.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom});
        R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
}

void DrawClientEdge(TCanvas& Canvas, TRect& R) {
    DrawEdge(Canvas, R, clBtnShadow, clBtnHighlight);
    // R is already one pixel smaller here, so {0, 0, 10, 10} ends as {2, 2, 8, 8}.
    DrawEdge(Canvas, R, cl3DDkShadow, cl3DLight);
}
