#include "platform/ui/edit/EditTypes.h"

#include "platform/ui/TCanvas.h"

#include <map>

namespace {

std::map<HWND, TImeMode>& imeModes() {
    static std::map<HWND, TImeMode> modes;
    return modes;
}

} // namespace

void SetImeMode(HWND Window, TImeMode Mode) {
    if (Window == 0)
        return;
    imeModes()[Window] = Mode;
}

TImeMode GetImeModeOf(HWND Window) {
    const auto found = imeModes().find(Window);
    return found == imeModes().end() ? imDontCare : found->second;
}

int BevelExtent(TBevelKind Kind, TBevelCut Inner, TBevelCut Outer, int Width) {
    if (Kind == bkNone)
        return 0;
    return ((Inner != bvNone ? 1 : 0) + (Outer != bvNone ? 1 : 0)) * Width;
}

void DrawBevel(TCanvas& Canvas, TRect& R, TBevelKind Kind, TBevelCut Inner, TBevelCut Outer,
               int Width, TBevelEdges Edges) {
    if (Kind == bkNone)
        return;
    auto cut = [&](TBevelCut kind) {
        if (kind == bvNone)
            return;
        const bool flat = Kind == bkFlat;
        const bool raised = kind == bvRaised;
        const TColor light = flat ? clBtnShadow : raised ? clBtnHighlight : clBtnShadow;
        const TColor dark = flat ? clBtnShadow : raised ? clBtnShadow : clBtnHighlight;
        for (int i = 0; i < Width; ++i) {
            Canvas.Brush()->SetColor(light);
            if (Edges.Contains(beTop))
                Canvas.FillRect({R.Left, R.Top, R.Right, R.Top + 1});
            if (Edges.Contains(beLeft))
                Canvas.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom});
            Canvas.Brush()->SetColor(dark);
            if (Edges.Contains(beBottom))
                Canvas.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom});
            if (Edges.Contains(beRight))
                Canvas.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom});
            R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
        }
    };
    cut(Outer);
    cut(Inner);
}
