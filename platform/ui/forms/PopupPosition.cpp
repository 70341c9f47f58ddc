#include "platform/ui/forms/PopupPosition.h"

#include "platform/ui/forms/TScreen.h"

#include <algorithm>

TPoint PopupPosition(TPoint At, TSize Size, int Skip) {
    const TRect work = Screen->MonitorFromPoint(At)->WorkareaRect();
    int x = At.X;
    int y = At.Y;
    if (x + Size.cx > work.Right)
        x = std::max(x - Size.cx, work.Left);
    if (y + Size.cy > work.Bottom)
        y = std::max(y - Skip - Size.cy, work.Top);
    return {x, y};
}
