#pragma once
// A short message in a small window at a screen point, above the other windows, that never
// takes the activation or the focus: the grid shows it below its editor, and over a cell whose
// hint it shows once the pointer has rested there for the hint delay.

#include "platform/ui/controls/TWinControl.h"

class TCustomForm;

// How long the pointer rests before a hint shows, in milliseconds.
constexpr int HintPause = 500;

class TGridMessageHint : public TWinControl {
    WZ_CLASS(TGridMessageHint, TWinControl)

public:
    explicit TGridMessageHint(TComponent* AOwner);

    // Shows Text at once with the window's top-left corner at Screen, owned by Form's window.
    void ShowMessage(const String& Text, TPoint Screen, TCustomForm* Form);
    // Shows Text after the hint delay below the pointer at Pointer (screen coordinates), inside
    // the work area; a call for another text starts the delay over.
    void ShowHintAfterPause(const String& Text, TPoint Pointer, TCustomForm* Form);
    // Hides the window and forgets a hint still waiting for its delay.
    void Cancel();
    bool Pending() const { return FPending; }

protected:
    void Dispatch(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    bool ActivatesOnShow() const override { return false; }
    void PaintWindow(HDC DC) override;

private:
    TSize SizeFor(const String& Text) const;
    void SetOwnerForm(TCustomForm* Form);

    HWND FOwnerWnd = 0;
    bool FPending = false;
    String FPendingText;
    TPoint FPendingPointer;
};
