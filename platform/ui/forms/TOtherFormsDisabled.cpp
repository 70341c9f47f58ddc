#include "platform/ui/forms/TOtherFormsDisabled.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/forms/TScreen.h"

namespace {

bool ownedBy(const TComponent* Component, const TCustomForm& Form) {
    for (const TComponent* c = Component->Owner(); c; c = c->Owner())
        if (c == &Form)
            return true;
    return false;
}

} // namespace

TOtherFormsDisabled::TOtherFormsDisabled(const TCustomForm& Modal) {
    // A copy: disabling a form runs its handlers, which may make or free forms.
    std::vector<TCustomForm*> forms;
    for (int i = 0; i < Screen->FormCount(); ++i)
        forms.push_back(Screen->Forms(i));
    for (TCustomForm* form : forms) {
        if (form == &Modal || form->Freed() || !form->Visible() || !form->Enabled() ||
            form->ComponentState().Contains(csDestroying) || ownedBy(form, Modal))
            continue;
        FDisabled.push_back(form);
        form->SetEnabled(false);
    }
}

void TOtherFormsDisabled::Restore() {
    // The modal loop runs as a dispatch, so a form freed during it is still in memory here and
    // says so.
    std::vector<TCustomForm*> forms = std::move(FDisabled);
    FDisabled.clear();
    for (TCustomForm* form : forms)
        if (!form->Freed() && !form->ComponentState().Contains(csDestroying))
            form->SetEnabled(true);
}
