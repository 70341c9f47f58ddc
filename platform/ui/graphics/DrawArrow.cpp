#include "platform/ui/graphics/DrawArrow.h"

#include "platform/ui/graphics/TBrushScope.h"

#include <algorithm>

void DrawArrow(TCanvas& Canvas, const TRect& R, TArrowDirection Direction, TColor Color) {
    const int side = std::min(R.Width(), R.Height());
    if (side < 3)
        return;
    const int depth = (side + 3) / 4; // lines from the point to the base
    const bool vertical = Direction == adUp || Direction == adDown;
    // The base's centre across the arrow, and the first line along it.
    const int centre = vertical ? R.Left + (R.Width() - 1) / 2 : R.Top + (R.Height() - 1) / 2;
    const int start =
        vertical ? R.Top + (R.Height() - depth) / 2 : R.Left + (R.Width() - depth) / 2;
    const bool pointFirst = Direction == adUp || Direction == adLeft;
    const TBrushScope brush(Canvas);
    Canvas.Brush()->SetColor(Color);
    for (int i = 0; i < depth; ++i) {
        const int half = pointFirst ? i : depth - 1 - i; // half the line's length, less one
        const int at = start + i;
        Canvas.FillRect(vertical ? TRect{centre - half, at, centre + half + 1, at + 1}
                                 : TRect{at, centre - half, at + 1, centre + half + 1});
    }
}
