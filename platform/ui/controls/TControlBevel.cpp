/*
 * Stores the bevel settings and hands them to the shared bevel drawing code. Each setter ends in
 * BevelChanged, but only for a value that differs. BevelInset and PaintBevel read the same fields,
 * so measuring and drawing follow one state.
 */
#include "platform/ui/controls/TControlBevel.h"

#include <algorithm>

void TControlBevel::SetBevelKind(TBevelKind Value) {
    if (Value == FBevelKind)
        return;
    FBevelKind = Value;
    BevelChanged();
}

void TControlBevel::SetBevelInner(TBevelCut Value) {
    if (Value == FBevelInner)
        return;
    FBevelInner = Value;
    BevelChanged();
}

void TControlBevel::SetBevelOuter(TBevelCut Value) {
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    BevelChanged();
}

void TControlBevel::SetBevelWidth(int Value) {
    // Raised to 1 before the comparison, so setting 0 while the width is 1 counts as no change.
    Value = std::max(Value, 1);
    if (Value == FBevelWidth)
        return;
    FBevelWidth = Value;
    BevelChanged();
}

void TControlBevel::SetBevelEdges(TBevelEdges Value) {
    if (Value == FBevelEdges)
        return;
    FBevelEdges = Value;
    BevelChanged();
}

int TControlBevel::BevelInset() const {
    return BevelExtent(FBevelKind, FBevelInner, FBevelOuter, FBevelWidth);
}

void TControlBevel::PaintBevel(TCanvas& Canvas, TRect& R) const {
    DrawBevel(Canvas, R, FBevelKind, FBevelInner, FBevelOuter, FBevelWidth, FBevelEdges);
}
