/*
 * Shows a short text in a borderless-style popup sized to fit it. ShowMessage settles the owner
 * window before it sets the text, bounds and visibility, and PaintWindow draws the caption with
 * the same font that was measured.
 */
#include "platform/ui/grid/TGridMessageHint.h"

#include "platform/ui/TCustomForm.h"

TGridMessageHint::TGridMessageHint(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    SetVisible(false);
    SetColor(clInfoBk);
}

void TGridMessageHint::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
    Params.WndParent = FOwnerWnd;
}

void TGridMessageHint::ShowMessage(const String& Text, TPoint Screen, TCustomForm* Form) {
    const HWND owner = Form && Form->HandleAllocated() ? Form->Handle() : 0;
    // CreateParams reads FOwnerWnd only when the window is made, so a new owner takes effect by
    // recreating it.
    if (owner != FOwnerWnd) {
        FOwnerWnd = owner;
        if (HandleAllocated())
            RecreateWnd();
    }
    SetCaption(Text);
    TCanvas canvas;
    canvas.SetFont(Font());
    // A text of 60 by 13 gives a window of 70 by 21; inside the border, 4 pixels remain at the
    // sides and 3 above and below.
    const TSize size = canvas.TextExtent(Text);
    // The border line of WS_BORDER takes a pixel on each side.
    SetBounds(Screen.X, Screen.Y, size.cx + 10, size.cy + 8);
    SetVisible(true);
    Invalidate();
}

void TGridMessageHint::PaintWindow(HDC DC) {
    TCanvas canvas;
    canvas.SetHandle(DC);
    canvas.Brush()->SetColor(clInfoBk);
    canvas.FillRect(ClientRect());
    canvas.SetFont(Font());
    canvas.Font()->SetColor(clInfoText);
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(4, 3, Caption());
    // The DC belongs to the caller, so the canvas gives it up before it is destroyed.
    canvas.SetHandle(0);
}

WZ_REGISTER(TGridMessageHint) {}
