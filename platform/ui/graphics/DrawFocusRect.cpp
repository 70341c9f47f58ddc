/*
 * Draws a dotted frame as single-pixel fills, two opposite sides per loop.
 */
#include "platform/ui/graphics/DrawFocusRect.h"

#include "platform/ui/graphics/TBrushScope.h"

void DrawFocusRect(TCanvas& Canvas, const TRect& R) {
    // Needed for more than speed: with no width but some height, the second loop would still paint
    // dots.
    if (IsRectEmpty(R))
        return;
    const TBrushScope brush(Canvas);
    Canvas.Brush()->SetColor(clWindowFrame);
    for (int x = R.Left; x < R.Right; x += 2) {
        Canvas.FillRect({x, R.Top, x + 1, R.Top + 1});
        Canvas.FillRect({x, R.Bottom - 1, x + 1, R.Bottom});
    }
    for (int y = R.Top; y < R.Bottom; y += 2) {
        Canvas.FillRect({R.Left, y, R.Left + 1, y + 1});
        Canvas.FillRect({R.Right - 1, y, R.Right, y + 1});
    }
}
