#pragma once
// A short message in a small window at a screen point, above the other windows, that never
// takes the activation or the focus: shown at once (the message below a grid's editor), or as
// a hint once the pointer has rested for the hint delay (over a grid's cell, over the calendar
// form's caption). It sits with the forms: a form's window owns it, and a hint is placed in the
// work area of the screen it shows on (PopupPosition).

#include "platform/ui/controls/TWinControl.h"

class TCustomForm;

// How long the pointer rests before a hint shows, in milliseconds.
constexpr int HintPause = 500;

class TMessageHint : public TWinControl {
    WZ_CLASS(TMessageHint, TWinControl)

public:
    explicit TMessageHint(TComponent* AOwner);

    // Shows Text at once with the window's top-left corner at Screen, owned by Form's window.
    void ShowMessage(const String& Text, TPoint Screen, TCustomForm* Form);
    // Shows Text after the hint delay below the pointer at Pointer (screen coordinates), inside
    // the work area; a call for another text starts the delay over.
    void ShowHintAfterPause(const String& Text, TPoint Pointer, TCustomForm* Form);
    // The same, below Area too (screen coordinates: the control or the part of it the hint is
    // about), or above it where the work area has no room below.
    void ShowHintAfterPause(const String& Text, TPoint Pointer, const TRect& Area,
                            TCustomForm* Form);
    // A hint waits for its delay, and its text.
    bool Pending() const { return FPending; }
    const String& PendingText() const { return FPendingText; }
    // Hides the window and forgets a hint still waiting for its delay.
    void Cancel();
    // What shows is a message (ShowMessage), told at once, rather than a hint over the pointer.
    bool ShowsMessage() const { return FShowsMessage; }

protected:
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    bool ActivatesOnShow() const override { return false; }
    void PaintWindow(HDC DC) override;

private:
    // The hint's delay is over: it shows.
    void WMTimer(TMessage& Message);
    TSize SizeFor(const String& Text) const;
    void SetOwnerForm(TCustomForm* Form);

    HWND FOwnerWnd = 0;
    bool FPending = false;
    bool FShowsMessage = false;
    String FPendingText;
    TPoint FPendingAt;    // the hint's top-left corner where there is room below
    int FPendingSkip = 0; // how far above FPendingAt its bottom goes where there is none
};
