/*
 * Draws and runs a push button from four flags: FPressed while the mouse is held over it, FDown
 * set by the program, FHot under the pointer, and FFocusShown. MouseDown starts tracking,
 * MouseMove follows the pointer on and off the button, and MouseUp decides on the click. The
 * setters repaint just when their value changes.
 */
#include "platform/ui/controls/TSpeedButton.h"

#include "platform/ui/graphics/DrawButtonFace.h"
#include "platform/ui/graphics/DrawFocusRect.h"

WZ_REGISTER(TSpeedButton) {
    Published.Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    Published.Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    // It makes its own clicks, on release over the button.
    FControlStyle = {csCaptureMouse, csSetCaption, csDoubleClicks};
    FWidth = 23;
    FHeight = 22;
    SetColor(clBtnFace);
}

void TSpeedButton::SetFlat(bool Value) {
    if (Value == FFlat)
        return;
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetDown(bool Value) {
    if (Value == FDown)
        return;
    FDown = Value;
    Invalidate();
}

void TSpeedButton::SetFocusShown(bool Value) {
    if (Value == FFocusShown)
        return;
    FFocusShown = Value;
    Invalidate();
}

void TSpeedButton::SetPressed(bool Value) {
    if (Value == FPressed)
        return;
    FPressed = Value;
    Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    // FTracking lasts until the release, while FPressed comes and goes with the pointer.
    FTracking = true;
    SetPressed(true);
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (FTracking)
        SetPressed(PtInRect(ClientRect(), {X, Y}));
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Decided before FTracking is cleared; a press that began elsewhere or a release outside makes
    // no click.
    bool click = FTracking && Button == mbLeft && PtInRect(ClientRect(), {X, Y});
    if (Button == mbLeft) {
        FTracking = false;
        SetPressed(false);
    }
    if (click)
        Click();
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSpeedButton::MouseEnter() {
    FHot = true;
    // A raised button looks the same with or without the pointer, so just a flat one repaints.
    if (FFlat)
        Invalidate();
}

void TSpeedButton::MouseLeave() {
    FHot = false;
    if (FFlat)
        Invalidate();
}

void TSpeedButton::Paint() {
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    bool sunken = FPressed || FDown;
    if (!FFlat || FHot || sunken) {
        DrawButtonFace(*canvas, r, sunken, Color());
    } else {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(r);
    }
    if (FFocusShown)
        DrawFocusRect(*canvas, {r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3}, clHighlight,
                      Color());
    if (Caption().empty())
        return;
    // Clear, so the text does not paint a box over the face.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Font()->Assign(Font());
    if (!Enabled())
        canvas->Font()->SetColor(clGrayText);
    TSize size = canvas->TextExtent(Caption());
    // The caption moves one pixel with the sunken face: 7 wide in a width of 23, it starts at (23
    // - 7) / 2 = 8, or at 9 when sunken.
    int shift = sunken ? 1 : 0;
    canvas->TextOut((r.Width() - size.cx) / 2 + shift, (r.Height() - size.cy) / 2 + shift,
                    Caption());
}
