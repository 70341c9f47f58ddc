#pragma once
// What a windowed control asks of the form it lies on about the keyboard focus: the form keeps
// the focused control and runs the exit and enter steps, so a control that takes, gives up or
// loses the focus tells the form rather than moving it itself. TCustomForm implements it.

class TControl;
class TWinControl;

class TFormFocus {
public:
    // Gives the focus to Control (a control of this form), activating the form when needed.
    virtual void FocusControl(TWinControl* Control) = 0;
    // Called when Control takes the focus: runs the form activation and the exit and enter
    // steps of the controls that lose and gain it.
    virtual void SetFocusedControl(TWinControl* Control) = 0;
    // Takes the focus off Control and its children (they are hidden, disabled or removed).
    virtual void DefocusControl(TWinControl* Control) = 0;
    // Control left the form.
    virtual void ControlRemoved(TControl* Control) = 0;

protected:
    ~TFormFocus() = default;
};
