/*
 * Shows one line of text in a popup window, either at once through ShowMessage or after a delay
 * through ShowHintAfterPause. The delayed path stores text and position in the FPending fields and
 * starts a timer; WMTimer then places, sizes and shows the window, unless Cancel came first. Both
 * paths put the text in the caption, which PaintWindow draws.
 */
#include "platform/ui/forms/TMessageHint.h"

#include "platform/ui/forms/PopupPosition.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/TimerMessage.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

constexpr std::uintptr_t pauseTimer = 1;
// The hint goes below the pointer's arrow, and this far below the area it is about.
constexpr int pointerHeight = 20;
constexpr int areaGap = 2;

} // namespace

TMessageHint::TMessageHint(TComponent* AOwner) : TWinControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    SetVisible(false);
    SetColor(clInfoBk);
}

void TMessageHint::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    // It takes no input either: a press on it is the window's under it.
    Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT;
    Params.WndParent = FOwnerWnd;
}

// The owner is handed over only in CreateParams, so a window that exists already must be made
// again to change it. A form without a handle counts as no owner.
void TMessageHint::SetOwnerForm(TCustomForm* Form) {
    const HWND owner = Form && Form->HandleAllocated() ? Form->Handle() : 0;
    if (owner == FOwnerWnd)
        return;
    FOwnerWnd = owner;
    if (HandleAllocated())
        RecreateWnd();
}

// The padding matches the text offset in PaintWindow. Text of 60 by 13 gives a window of 70 by 21
// and, inside the border, 68 by 19: drawn at 4, 3 it has 4 pixels left and right, 3 above and
// below.
TSize TMessageHint::SizeFor(const String& Text) const {
    TCanvas canvas;
    canvas.SetFont(Font());
    const TSize size = canvas.TextExtent(Text);
    // The border line of WS_BORDER takes a pixel on each side.
    return {size.cx + 10, size.cy + 8};
}

void TMessageHint::ShowMessage(const String& Text, TPoint Screen, TCustomForm* Form) {
    SetOwnerForm(Form);
    FShowsMessage = true;
    SetCaption(Text);
    const TSize size = SizeFor(Text);
    SetBounds(Screen.X, Screen.Y, size.cx, size.cy);
    SetVisible(true);
    Invalidate();
}

void TMessageHint::ShowHintAfterPause(const String& Text, TPoint Pointer, TCustomForm* Form) {
    ShowHintAfterPause(Text, Pointer, {Pointer.X, Pointer.Y, Pointer.X, Pointer.Y}, Form);
}

void TMessageHint::ShowHintAfterPause(const String& Text, TPoint Pointer, const TRect& Area,
                                      TCustomForm* Form) {
    // With the pointer at Y 100 and an area from 90 to 150, below is max(120, 152) = 152 and above
    // is 90, so the skip is 62: a hint without room below can end at 90, clear of both.
    const int below = std::max(Pointer.Y + pointerHeight,
                               Area.Bottom > Pointer.Y ? Area.Bottom + areaGap : Area.Bottom);
    const int above = std::min(Pointer.Y, Area.Top);
    const bool same = FPending && Text == FPendingText;
    FPendingAt = {Pointer.X, below};
    FPendingSkip = below - above;
    // The same text only moves the waiting hint; the running timer is left alone, so small moves
    // do not put the hint off.
    if (same)
        return;
    // Comes before SetTimer, because making the window again would lose a timer set on the old
    // one.
    SetOwnerForm(Form);
    if (Visible())
        SetVisible(false);
    FPending = true;
    FPendingText = Text;
    SetTimer(Handle(), pauseTimer, HintPause);
}

void TMessageHint::Cancel() {
    if (FPending) {
        FPending = false;
        if (HandleAllocated())
            KillTimer(FHandle, pauseTimer);
    }
    if (Visible())
        SetVisible(false);
}

void TMessageHint::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TMessageHint> handlers[] = {
        {WM_TIMER, &TMessageHint::WMTimer},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TWinControl::Dispatch(Message);
}

void TMessageHint::WMTimer(TMessage& Message) {
    if (TWMTimer(Message).TimerID() != pauseTimer) {
        TWinControl::Dispatch(Message);
        return;
    }
    // A window timer repeats until it is killed, and the hint needs it once.
    KillTimer(FHandle, pauseTimer);
    // A timer message already queued when Cancel killed the timer can still arrive.
    if (!FPending)
        return;
    FPending = false;
    FShowsMessage = false;
    const TPoint at = PopupPosition(FPendingAt, SizeFor(FPendingText), {FPendingSkip});
    SetCaption(FPendingText);
    const TSize size = SizeFor(FPendingText);
    SetBounds(at.X, at.Y, size.cx, size.cy);
    SetVisible(true);
    Invalidate();
}

void TMessageHint::PaintWindow(HDC DC) {
    TCanvas canvas;
    const TCanvasDCScope scope(canvas, DC);
    canvas.Brush()->SetColor(clInfoBk);
    canvas.FillRect(ClientRect());
    canvas.SetFont(Font());
    canvas.Font()->SetColor(clInfoText);
    // Cleared after the fill, so that the text is drawn without a background of its own.
    canvas.Brush()->SetStyle(bsClear);
    canvas.TextOut(4, 3, Caption());
}

// It starts hidden, so a shown one must say so in a stream.
WZ_REGISTER(TMessageHint) {
    Published.Property("Visible", &TMessageHint::Visible, &TMessageHint::SetVisible).Default(false);
}
