#pragma once
// A message window: a dialog named by its title whose description is its message, so that a
// reader reads the question as the window comes up, then the button the keyboard is on.

#include "platform/ui/access/TFormAccessible.h"
#include "platform/ui/forms/TMessageForm.h"

class TMessageFormAccessible : public TFormAccessible {
public:
    explicit TMessageFormAccessible(TMessageForm& Form) : TFormAccessible(Form) {}

    TAccessibleRole Role() const override { return TAccessibleRole::Dialog; }
    String Name() const override { return Form().Caption(); }
    String Description() const override {
        return static_cast<const TMessageForm&>(Form()).Message();
    }
};
