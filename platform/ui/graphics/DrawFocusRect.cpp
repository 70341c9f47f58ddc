/*
 * Fills four strips along the inside of a rectangle in a contrast-adjusted colour and leaves its
 * middle untouched.
 */
#include "platform/ui/graphics/DrawFocusRect.h"

#include "platform/ui/graphics/ColorContrast.h"
#include "platform/ui/graphics/TBrushScope.h"
#include "platform/ui/graphics/TCanvas.h"

#include <algorithm>

void DrawFocusRect(TCanvas& Canvas, const TRect& R, TColor Color, TColor Background) {
    if (IsRectEmpty(R))
        return;
    // Thins the frame where opposite strips would overlap: 10 by 3 gives min(2, 5, 1) = 1, and a
    // side of 1 gives 0.
    const int w = std::min({FocusFrameWidth, R.Width() / 2, R.Height() / 2});
    if (w <= 0)
        return;
    const TBrushScope brush(Canvas);
    Canvas.Brush()->SetColor(KeepContrast(Color, Background, TDrawnAs::Mark));
    Canvas.FillRect({R.Left, R.Top, R.Right, R.Top + w});
    Canvas.FillRect({R.Left, R.Bottom - w, R.Right, R.Bottom});
    Canvas.FillRect({R.Left, R.Top + w, R.Left + w, R.Bottom - w});
    Canvas.FillRect({R.Right - w, R.Top + w, R.Right, R.Bottom - w});
}
