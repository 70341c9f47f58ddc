/*
 * Turns a key press into a step along a row of buttons and carries it out. ButtonRowStep decides
 * from its arguments alone and touches no button; TButtonRow::Key hands it the row's state, then
 * moves the focus frame, clicks, and returns the step so that the caller can act on a Leave. Add
 * extends FButtons and FAccelerators together, so one index serves both.
 */
#include "platform/ui/controls/TButtonRow.h"

#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/window/Messages.h"

#include <algorithm>

namespace {

TButtonRowStep focusStep(int Index) {
    return {TButtonRowAction::Focus, Index};
}

TButtonRowStep tabStep(bool Back, int Focused, int Count, bool TabGoesRound) {
    if (Focused < 0)
        return focusStep(Back ? Count - 1 : 0);
    const int next = Focused + (Back ? -1 : 1);
    if (next >= 0 && next < Count)
        return focusStep(next);
    // With three buttons, Tab on button 2 gives next 3 and (3 + 3) % 3 = 0; Shift+Tab on 0 gives
    // -1 and (-1 + 3) % 3 = 2. Adding Count keeps the remainder from going negative.
    if (TabGoesRound)
        return focusStep((next + Count) % Count);
    return {Back ? TButtonRowAction::LeaveBackward : TButtonRowAction::LeaveForward, -1};
}

} // namespace

TButtonRowStep ButtonRowStep(int Key, TShiftState Shift, int Focused,
                             const std::vector<char>& Accelerators, bool TabGoesRound) {
    const int count = static_cast<int>(Accelerators.size());
    // An empty row has to leave here: the clamp and the remainders below need count to be at least
    // 1.
    if (count == 0 || Shift.Contains(ssCtrl))
        return {};
    // An accelerator works with Alt or without, as in a dialog of the system's.
    if (const auto it = std::find(Accelerators.begin(), Accelerators.end(), Key);
        Key != 0 && it != Accelerators.end() && !Shift.Contains(ssShift))
        return {TButtonRowAction::Press, static_cast<int>(it - Accelerators.begin())};
    // Tested after the accelerators, so that Alt with a letter still presses its button.
    if (Shift.Contains(ssAlt))
        return {};
    const int at = std::clamp(Focused, 0, count - 1);
    switch (Key) {
    case VK_TAB:
        return tabStep(Shift.Contains(ssShift), Focused, count, TabGoesRound);
    case VK_RIGHT:
    case VK_DOWN:
        return focusStep(Focused < 0 ? 0 : (at + 1) % count);
    case VK_LEFT:
    case VK_UP:
        return focusStep(Focused < 0 ? count - 1 : (at + count - 1) % count);
    case VK_SPACE:
    case VK_RETURN:
        return Focused < 0 ? TButtonRowStep{} : TButtonRowStep{TButtonRowAction::Press, at};
    default:
        return {};
    }
}

void TButtonRow::Add(TSpeedButton* Button, char Accelerator) {
    Button->SetKeyboardReachable(true);
    FButtons.push_back(Button);
    FAccelerators.push_back(Accelerator);
}

void TButtonRow::SetFocused(int Index) {
    FFocused = Index >= 0 && Index < Count() ? Index : -1;
    for (int i = 0; i < Count(); ++i)
        FButtons[i]->SetFocusShown(i == FFocused);
}

TButtonRowStep TButtonRow::Key(int Key, TShiftState Shift) {
    const TButtonRowStep step = ButtonRowStep(Key, Shift, FFocused, FAccelerators, FTabGoesRound);
    switch (step.Action) {
    case TButtonRowAction::Focus:
        SetFocused(step.Index);
        break;
    case TButtonRowAction::Press:
        // A disabled button still takes the focus frame; only the click is withheld.
        SetFocused(step.Index);
        if (FButtons[step.Index]->Enabled())
            FButtons[step.Index]->Click();
        break;
    case TButtonRowAction::LeaveForward:
    case TButtonRowAction::LeaveBackward:
        SetFocused(-1);
        break;
    case TButtonRowAction::None:
        break;
    }
    return step;
}
