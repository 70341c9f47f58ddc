#pragma once
// A form: a frame named by its caption when the window has a title bar to show it; a popup
// without one (the calendar) is a dialog named by the text it shows at its top, its first
// labelled panel, since that is what a sighted user reads as its title.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/forms/TCustomForm.h"

class TFormAccessible : public TAccessible {
public:
    explicit TFormAccessible(TCustomForm& Form) : TAccessible(Form) {}

    TAccessibleRole Role() const override;
    String Name() const override;
    TAccessibleStates States() const override;
    TControl* FocusedChild() const override;

protected:
    TCustomForm& Form() const { return static_cast<TCustomForm&>(Control()); }

private:
    bool HasTitleBar() const;
};
