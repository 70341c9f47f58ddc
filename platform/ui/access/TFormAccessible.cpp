/*
 * Describes a top-level form to a reader. The window style decides both the role and where the
 * name comes from, and the keyboard focus is reported on a child button rather than on the form.
 */
#include "platform/ui/access/TFormAccessible.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/window/TWindowManager.h"

bool TFormAccessible::HasTitleBar() const {
    // WS_CAPTION is two style bits, one of them the plain border's, so both must be set; a
    // bordered window without a title bar has just one.
    return (Form().WindowParams().Style & WS_CAPTION) == WS_CAPTION;
}

TAccessibleRole TFormAccessible::Role() const {
    return HasTitleBar() ? TAccessibleRole::Frame : TAccessibleRole::Dialog;
}

String TFormAccessible::Name() const {
    if (HasTitleBar())
        return Form().Caption();
    for (TControl* child : ChildControls()) {
        auto* panel = dynamic_cast<TPanel*>(child);
        if (panel && !panel->Caption().empty())
            return panel->Caption();
    }
    return Form().Caption();
}

TAccessibleStates TFormAccessible::States() const {
    TAccessibleStates states = TAccessible::States();
    states.Focusable = false;
    states.Focused = false;
    // HandleAllocated comes first, so a form without a window is inactive and Handle is not asked
    // for.
    states.Active = Form().HandleAllocated() && WindowManager().Active() == Form().Handle();
    return states;
}

TControl* TFormAccessible::FocusedChild() const {
    if (!Form().Focused())
        return nullptr;
    for (TControl* child : ChildControls())
        if (auto* button = dynamic_cast<TSpeedButton*>(child); button && button->FocusShown())
            return button;
    return nullptr;
}
