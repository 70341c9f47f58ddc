/*
 * Chooses the accessibility describer for a control from its run-time type. AccessibleOf tries a
 * fixed table of makers in order and returns the first describer made, which the caller then owns;
 * a control that no entry matches gets a plain TAccessible, so the result is never null.
 */
#include "platform/ui/access/AccessibleOf.h"

#include "platform/ui/access/TCalendarAccessible.h"
#include "platform/ui/access/TEditContextMenuAccessible.h"
#include "platform/ui/access/TFormAccessible.h"
#include "platform/ui/access/THintAccessible.h"
#include "platform/ui/access/TInplaceEditAccessible.h"
#include "platform/ui/access/TMessageFormAccessible.h"
#include "platform/ui/access/TPanelAccessible.h"
#include "platform/ui/access/TSpeedButtonAccessible.h"

namespace {

// A describer for Control when it is a Class, nullptr otherwise.
template <class Describer, class Class> std::unique_ptr<TAccessible> ifA(TControl& Control) {
    auto* object = dynamic_cast<Class*>(&Control);
    return object ? std::make_unique<Describer>(*object) : nullptr;
}

} // namespace

std::unique_ptr<TAccessible> AccessibleOf(TControl& Control) {
    // Most derived classes first.
    using TMaker = std::unique_ptr<TAccessible> (*)(TControl&);
    // dynamic_cast also succeeds for objects of derived classes, so an entry placed below one for
    // its base class would never be reached. Put a new class above its bases.
    static constexpr TMaker makers[] = {
        ifA<TCalendarAccessible, TCalendar>,
        ifA<TGridAccessible, TCustomGrid>,
        ifA<TInplaceEditAccessible, TInplaceEdit>,
        ifA<TEditAccessible, TCustomEdit>,
        ifA<TEditContextMenuAccessible, TEditContextMenu>,
        ifA<TListBoxAccessible, TCustomListBox>,
        ifA<THintAccessible, TMessageHint>,
        ifA<TMessageFormAccessible, TMessageForm>,
        ifA<TFormAccessible, TCustomForm>,
        ifA<TPanelAccessible, TPanel>,
        ifA<TSpeedButtonAccessible, TSpeedButton>,
    };
    for (TMaker make : makers)
        if (auto describer = make(Control))
            return describer;
    return std::make_unique<TAccessible>(Control);
}
