/*
 * Answers for a control what holds for controls in general: its states, its screen rectangle and
 * its visible children, read from the control at the call. The part functions are empty defaults
 * for describers without parts.
 */
#include "platform/ui/access/TAccessible.h"

#include "platform/ui/controls/TWinControl.h"

TAccessibleStates TAccessible::States() const {
    TAccessibleStates states;
    states.Invisible = !FControl.IsVisibleOnScreen();
    states.Disabled = !FControl.Enabled();
    // Focus belongs to windowed controls; for any other kind both focus states keep their default,
    // false.
    if (auto* win = dynamic_cast<TWinControl*>(&FControl)) {
        states.Focusable = win->CanFocus();
        states.Focused = win->Focused();
    }
    return states;
}

TRect TAccessible::Bounds() const {
    const TRect r = FControl.BoundsRect();
    if (!FControl.Parent())
        return r;
    // BoundsRect is relative to the parent's client area, so the parent converts it: Left 10 under
    // a client origin of 100 gives 110.
    const TPoint topLeft = FControl.Parent()->ClientToScreen(r.TopLeft());
    return Rect(topLeft.X, topLeft.Y, topLeft.X + r.Width(), topLeft.Y + r.Height());
}

TRect TAccessible::ClientToScreen(const TRect& R) const {
    const TPoint topLeft = FControl.ClientToScreen(R.TopLeft());
    return Rect(topLeft.X, topLeft.Y, topLeft.X + R.Width(), topLeft.Y + R.Height());
}

std::vector<TControl*> TAccessible::ChildControls() const {
    std::vector<TControl*> children;
    auto* win = dynamic_cast<TWinControl*>(&FControl);
    if (!win)
        return children;
    for (int i = 0; i < win->ControlCount(); ++i) {
        TControl* child = win->Controls(i);
        if (child->Visible())
            children.push_back(child);
    }
    return children;
}

TAccessiblePart TAccessible::Part(int) const {
    return TAccessiblePart();
}

void TAccessible::Press(int) {}
