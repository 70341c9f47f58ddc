#pragma once
// The keyboard's way through a row of speed buttons on a window that holds the focus itself (a
// speed button takes none): one of them is the one the keyboard is on, drawn with a focus frame.
// Tab and the arrows move along the row, Space and Enter press that button, a button's
// accelerator letter (with Alt or without) presses its own. At the row's ends Tab either goes
// round (a dialog of buttons alone) or leaves the row for the window's other controls.

#include "platform/ui/base/ShiftState.h"

#include <vector>

class TSpeedButton;

enum class TButtonRowAction {
    None,          // not a key of the row
    Focus,         // the keyboard goes to button Index
    Press,         // button Index is pressed
    LeaveForward,  // Tab past the last button
    LeaveBackward, // Shift+Tab before the first
};

struct TButtonRowStep {
    TButtonRowAction Action = TButtonRowAction::None;
    int Index = -1;
    friend bool operator==(const TButtonRowStep&, const TButtonRowStep&) = default;
};

// What Key does to a row of Count buttons with the keyboard on button Focused ([0, Count), -1:
// none); Accelerators holds each button's upper-case letter, 0 for none.
TButtonRowStep ButtonRowStep(int Key, TShiftState Shift, int Focused,
                             const std::vector<char>& Accelerators, bool TabGoesRound);

class TButtonRow {
public:
    explicit TButtonRow(bool TabGoesRound) : FTabGoesRound(TabGoesRound) {}

    void Add(TSpeedButton* Button, char Accelerator = 0);
    int Count() const { return static_cast<int>(FButtons.size()); }
    // The button the keyboard is on; -1 while the keyboard is elsewhere.
    int Focused() const { return FFocused; }
    void SetFocused(int Index);
    // Does what Key does to the row (a press clicks the button); the step taken, so that the
    // window moves the focus on when the row is left. None for a key the row does not take.
    TButtonRowStep Key(int Key, TShiftState Shift);

private:
    std::vector<TSpeedButton*> FButtons;
    std::vector<char> FAccelerators;
    int FFocused = -1;
    bool FTabGoesRound;
};
