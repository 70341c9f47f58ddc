#include "platform/ui/forms/PopupPosition.h"

#include "platform/ui/forms/TScreen.h"

#include <algorithm>

namespace {

int horizontalPosition(int X, int Width, const TRect& Work, TPopupSide Side) {
    if (Side == TPopupSide::FlipLeft)
        return X + Width > Work.Right ? std::max(X - Width, Work.Left) : X;
    if (X < Work.Left)
        return Work.Left;
    // Too wide for the work area: its left part stays on it.
    return X + Width > Work.Right ? std::max(Work.Right - Width, Work.Left) : X;
}

} // namespace

TPoint PopupPosition(TPoint At, TSize Size, TPopupPlacement How) {
    // The monitor of the point, or the nearest one, not of where the popup ends up.
    const TRect work = Screen->MonitorFromPoint(At)->WorkareaRect();
    int y = At.Y;
    if (y + Size.cy > work.Bottom)
        y = std::max(At.Y - How.Skip - Size.cy, work.Top);
    return {horizontalPosition(At.X, Size.cx, work, How.Side), y};
}
