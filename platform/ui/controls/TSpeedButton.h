#pragma once
// A flat-faced button without a window: it takes no focus, so pressing it moves neither the
// focus nor the activation. Pressed look while the mouse is held down over it; OnClick when
// released over it.

#include "platform/ui/controls/TGraphicControl.h"

class TSpeedButton : public TGraphicControl {
    WZ_CLASS(TSpeedButton, TGraphicControl)

public:
    explicit TSpeedButton(TComponent* AOwner);

    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    // Shown pressed now (the mouse is down over it).
    bool Pressed() const { return FPressed; }
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    // A program may press it as the mouse does.
    using TGraphicControl::Click;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseEnter() override;
    void MouseLeave() override;

private:
    void SetPressed(bool Value);

    bool FFlat = false;
    bool FDown = false;
    bool FPressed = false;
    bool FTracking = false;
    bool FHot = false;
};
