#pragma once
// A flat-faced button without a window: it takes no focus, so pressing it moves neither the
// focus nor the activation. Pressed look while the mouse is held down over it; OnClick when
// released over it. The window it lies on may still lead the keyboard through its buttons
// (TButtonRow): the one it leads to shows a focus frame.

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
    // Reached by the keyboard through its window (TButtonRow), and whether it is the one the
    // keyboard is on now (drawn with a focus frame).
    bool KeyboardReachable() const { return FKeyboardReachable; }
    void SetKeyboardReachable(bool Value) { FKeyboardReachable = Value; }
    bool FocusShown() const { return FFocusShown; }
    void SetFocusShown(bool Value);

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
    bool FKeyboardReachable = false;
    bool FFocusShown = false;
};
