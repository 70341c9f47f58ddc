/*
 * Keeps the panel's frame settings, paints the frame and caption, and reports the area left for
 * children. Setters that alter the frame's thickness realign the children and repaint;
 * SetAlignment only repaints, since it moves nothing but the caption. AdjustClientRect and Paint
 * both build on the outer cut, the border and the inner cut, so a change to one must be matched in
 * the other.
 */
#include "platform/ui/controls/TPanel.h"

#include "platform/ui/graphics/DrawBevel.h"

WZ_REGISTER(TPanel) {
    Published.Property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    Published.Property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
    Published.Property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth).Default(1);
    Published.Property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth).Default(0);
    Published.Property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter);
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    // csOpaque relies on Paint filling the whole client area.
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents,
                     csSetCaption,      csOpaque,       csDoubleClicks};
    FWidth = 185;
    FHeight = 41;
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut Value) {
    if (Value == FBevelInner)
        return;
    FBevelInner = Value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int Value) {
    if (Value < 1)
        Value = 1;
    if (Value == FBevelWidth)
        return;
    FBevelWidth = Value;
    Realign();
    Invalidate();
}

void TPanel::SetBorderWidth(int Value) {
    if (Value < 0)
        Value = 0;
    if (Value == FBorderWidth)
        return;
    FBorderWidth = Value;
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment Value) {
    if (Value == FAlignment)
        return;
    FAlignment = Value;
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& Rect) const {
    // Each cut that is not bvNone adds the bevel width once. Border 3, bevel width 2 and both cuts
    // set give 3 + 2 + 2 = 7, so a client area of 185 x 41 leaves 171 x 27.
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    Rect = {Rect.Left + inset, Rect.Top + inset, Rect.Right - inset, Rect.Bottom - inset};
}

void TPanel::Paint() {
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    DrawBevelCut(*canvas, r, FBevelOuter, FBevelWidth);
    r = {r.Left + FBorderWidth, r.Top + FBorderWidth, r.Right - FBorderWidth,
         r.Bottom - FBorderWidth};
    DrawBevelCut(*canvas, r, FBevelInner, FBevelWidth);
    if (Caption().empty())
        return;
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    TSize size = canvas->TextExtent(Caption());
    // For r from 2 to 102 and a caption 40 wide, x is 2 on the left, 62 on the right and 32 in the
    // centre.
    int x = FAlignment == taLeftJustify    ? r.Left
            : FAlignment == taRightJustify ? r.Right - size.cx
                                           : r.Left + (r.Width() - size.cx) / 2;
    int y = r.Top + (r.Height() - size.cy) / 2;
    canvas->TextRect(r, x, y, Caption());
}
