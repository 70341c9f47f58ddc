#include "components/wzChgCompo.h"

#include "platform/core/TMemoryStream.h"
#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/controls/TControl.h"

#include <vector>

TComponent* ChangeComponent(TComponent* OldComponent, TComponentClass NewClass) {
    if (!OldComponent)
        throw EComponentError("No component to change");
    if (!NewClass || !NewClass->InheritsFrom(OldComponent->ClassType()))
        throw EComponentError(
            "Cannot change " + OldComponent->Name() + " of class " + OldComponent->ClassName() +
            " into a " + (NewClass ? NewClass->ClassName() : String("nil class")) +
            ": the new class must be " + OldComponent->ClassName() + " or a descendant of it");

    // Every published event of the old class, sorted by name, and its handler now.
    const TPropList events = GetPropList(OldComponent->ClassType(), tkMethods, true);
    std::vector<TMethod> saved(events.size());
    // Which of them are methods of the old component itself, told apart while it exists.
    std::vector<bool> ownHandler(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        saved[i] = GetMethodProp(OldComponent, events[i]);
        ownHandler[i] = saved[i].Data == OldComponent;
    }

    TComponent* newComponent = nullptr;
    {
        // The stream lives only while the component is copied, whichever way they end.
        TMemoryStream stream;
        stream.WriteComponent(OldComponent);
        newComponent = NewClass->Create(OldComponent->Owner());

        // The parent before any stored property arrives, so that the new class's reaction
        // to its parent sees what its constructor and the parent gave it.
        if (auto* control = dynamic_cast<TControl*>(newComponent)) {
            auto* oldControl = dynamic_cast<TControl*>(OldComponent);
            // The old one is still whole: a failure leaves things as they were.
            TScopeGuard undo([&] { newComponent->Free(); });
            control->SetParent(oldControl ? oldControl->Parent() : nullptr);
            undo.Dismiss();
        }

        // The name becomes free, and the owner's field nil.
        OldComponent->Free();
        OldComponent = nullptr;

        // The old name (binding the owner's field), the stored properties, Loaded.
        stream.SetPosition(0);
        stream.ReadComponent(newComponent);
    }

    // Every event the old class declares gets exactly the handler it had, nil included,
    // through the old class's descriptors (valid: the new class descends from it).
    // NOTE: a handler of the old component itself would now point at freed memory; it becomes
    // the same method of the new instance, which has it, being of a descendant class.
    for (std::size_t i = 0; i < events.size(); ++i) {
        TMethod handler = saved[i];
        if (ownHandler[i])
            handler.Data = newComponent;
        SetMethodProp(newComponent, events[i], handler);
    }
    return newComponent;
}
