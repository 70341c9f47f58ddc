/*
 * Paints a button by filling it and then laying edges over the fill, while one rectangle shrinks
 * from edge to edge into the content area.
 */
#include "platform/ui/graphics/DrawButtonFace.h"

#include "platform/ui/graphics/DrawEdge.h"
#include "platform/ui/graphics/TBrushScope.h"

TRect DrawButtonFace(TCanvas& Canvas, const TRect& R, bool Down, TColor Face) {
    const TBrushScope brush(Canvas);
    Canvas.Brush()->SetColor(Face);
    Canvas.FillRect(R);
    TRect inside = R;
    if (Down) {
        DrawEdge(Canvas, inside, clBtnShadow, clBtnShadow);
        // Shifts without resizing: {0, 0, 20, 20} has become {1, 1, 19, 19} and is returned as {2,
        // 2, 20, 20}.
        OffsetRect(inside, 1, 1);
        return inside;
    }
    DrawEdge(Canvas, inside, cl3DLight, cl3DDkShadow);
    // The inner line only where the button has room for it.
    if (inside.Width() > 2 && inside.Height() > 2)
        DrawEdge(Canvas, inside, clBtnHighlight, clBtnShadow);
    return inside;
}
