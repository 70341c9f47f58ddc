#pragma once
// A short message in a small window at a screen point, above the other windows, that never
// takes the activation or the focus (the grid shows it below its editor).

#include "platform/ui/TWinControl.h"

class TCustomForm;

class TGridMessageHint : public TWinControl {
    WZ_CLASS(TGridMessageHint, TWinControl)

public:
    explicit TGridMessageHint(TComponent* AOwner);

    // Shows Text with the window's top-left corner at Screen, owned by Form's window.
    void ShowMessage(const String& Text, TPoint Screen, TCustomForm* Form);

protected:
    void CreateParams(TCreateParams& Params) override;
    bool ActivatesOnShow() const override { return false; }
    void PaintWindow(HDC DC) override;

private:
    HWND FOwnerWnd = 0;
};
