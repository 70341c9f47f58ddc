/*
 * Describes a speed button, whose keyboard focus is really held by its parent window.
 */
#include "platform/ui/access/TSpeedButtonAccessible.h"

#include "platform/ui/controls/TWinControl.h"

TAccessibleStates TSpeedButtonAccessible::States() const {
    TAccessibleStates states = TAccessible::States();
    const auto& button = static_cast<const TSpeedButton&>(Control());
    const TWinControl* window = button.Parent();
    states.Focusable = button.KeyboardReachable();
    // Both are needed: the button is marked and its parent window has the focus; without a parent
    // it is never focused.
    states.Focused = button.FocusShown() && window && window->Focused();
    return states;
}

void TSpeedButtonAccessible::Press(int Part) {
    if (Part == -1 && Pressable())
        static_cast<TSpeedButton&>(Control()).Click();
}
