/*
 * Turns a bevel's kind and cuts into DrawEdge calls, handing one rectangle by reference from cut
 * to cut so that each starts where the last one ended.
 */
#include "platform/ui/graphics/DrawBevel.h"

#include "platform/ui/graphics/DrawEdge.h"

int BevelExtent(TBevelKind Kind, TBevelCut Inner, TBevelCut Outer, int Width) {
    if (Kind == bkNone)
        return 0;
    // bvSpace counts as a cut: with both cuts set and Width 2 the result is (1 + 1) * 2 = 4
    // pixels.
    return ((Inner != bvNone ? 1 : 0) + (Outer != bvNone ? 1 : 0)) * Width;
}

void DrawBevelCut(TCanvas& Canvas, TRect& R, TBevelCut Cut, int Width, TBevelEdges Edges) {
    switch (Cut) {
    case bvNone:
        return;
    case bvSpace:
        // Shrinks all four sides whatever Edges holds, just as DrawEdge does.
        R = {R.Left + Width, R.Top + Width, R.Right - Width, R.Bottom - Width};
        return;
    case bvRaised:
        DrawEdge(Canvas, R, clBtnHighlight, clBtnShadow, Width, Edges);
        return;
    case bvLowered:
        DrawEdge(Canvas, R, clBtnShadow, clBtnHighlight, Width, Edges);
        return;
    }
}

void DrawBevel(TCanvas& Canvas, TRect& R, TBevelKind Kind, TBevelCut Inner, TBevelCut Outer,
               int Width, TBevelEdges Edges) {
    if (Kind == bkNone)
        return;
    for (const TBevelCut cut : {Outer, Inner}) {
        // In a flat bevel bvSpace gets a shadow line too, since just bvNone is left out.
        if (Kind != bkFlat)
            DrawBevelCut(Canvas, R, cut, Width, Edges);
        else if (cut != bvNone)
            DrawEdge(Canvas, R, clBtnShadow, clBtnShadow, Width, Edges);
    }
}
