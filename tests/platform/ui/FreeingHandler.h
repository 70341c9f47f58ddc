#pragma once
// A table harness for "a handler may free the control that raised its event, or its form": one
// handler frees its victim from the event under test, another one watches every other event of
// the control and its form and counts those raised after the free.

#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/forms/TForm.h"

#include <functional>
#include <string>

// Any event's handler: the first call frees the victim.
class TFreeingHandler : public TObject {
public:
    TComponent* Victim = nullptr;
    int Calls = 0;

    template <class... A> void Handle(A...) {
        if (++Calls == 1)
            Victim->Free();
    }
    template <class E> void Attach(E& Event) { Event = Make<E>(this, &Event); }
    // The handler as an event of type E, for an event set through a setter.
    template <class E> E As() {
        E event;
        Attach(event);
        return event;
    }

    template <class E, class H, class R, class... A>
    static E MakeFor(H* Handler, TMethodPointer<R(A...)>*) {
        return E(Handler, &H::template Handle<A...>);
    }
    template <class E, class H> static E Make(H* Handler, E* Event) {
        return MakeFor<E>(Handler, static_cast<TMethodPointer<typename E::Signature>*>(Event));
    }
};

// Any event's handler: counts the calls that come after Freeing has freed its victim.
class TLateEventCounter : public TObject {
public:
    explicit TLateEventCounter(const TFreeingHandler& Freeing) : FFreeing(Freeing) {}
    int Late = 0;

    template <class... A> void Handle(A...) {
        if (FFreeing.Calls > 0)
            ++Late;
    }
    template <class E> void Attach(E& Event) { Event = TFreeingHandler::Make<E>(this, &Event); }

    // Watches the mouse, key, focus and form events of Control.
    void WatchAll(TControl* Control) {
        Attach(Control->OnClick);
        Attach(Control->OnDblClick);
        Attach(Control->OnMouseDown);
        Attach(Control->OnMouseUp);
        Attach(Control->OnResize);
        if (auto* w = dynamic_cast<TWinControl*>(Control)) {
            Attach(w->OnKeyDown);
            Attach(w->OnKeyUp);
            Attach(w->OnKeyPress);
            Attach(w->OnEnter);
            Attach(w->OnExit);
        }
        if (auto* form = dynamic_cast<TCustomForm*>(Control)) {
            Attach(form->OnShow);
            Attach(form->OnHide);
            Attach(form->OnActivate);
            Attach(form->OnDeactivate);
            Attach(form->OnCloseQuery);
            Attach(form->OnClose);
        }
    }

private:
    const TFreeingHandler& FFreeing;
};

// One event: how to build the control that raises it on a shown form, how to point the event
// at the freeing handler (after the watcher took every event), and how to make it happen
// through the input a user gives.
struct TFreeingCase {
    std::string Name;
    std::function<TControl*(TForm* Form)> Make;
    std::function<void(TControl* Control, TFreeingHandler& Handler)> Attach;
    std::function<void(TControl* Control)> Raise;
    // Extra watching, for the events of a control's parts (a grid's editor).
    std::function<void(TControl* Control, TLateEventCounter& Counter)> Watch = {};
    // The event is the form's: freeing only the control, it may come again.
    bool FormsEvent = false;
};

#include "tests/platform/ui/UiTestFixture.h"

#include <vector>

// Builds a control of class T on Form.
template <class T> T* PlaceOn(TForm* Form, TRect Bounds) {
    auto* control = new T(Form);
    control->SetParent(Form);
    control->SetBoundsRect(Bounds);
    return control;
}

template <class T> T* As(TControl* Control) {
    return static_cast<T*>(Control);
}

// The control has the focus when the form shows; an edit after it can take the focus over.
template <class T> T* FocusedOn(TForm* Form, TRect Bounds) {
    auto* control = PlaceOn<T>(Form, Bounds);
    PlaceOn<TEdit>(Form, Rect(300, 250, 380, 270))->SetTabStop(true);
    Form->SetActiveControl(control);
    return control;
}

class FreeingTest : public UiTest {
protected:
    // Runs each case twice: the handler frees the control, then (when the control is not the
    // form itself) its form. Either way the event is raised once, no event of what was freed
    // comes after it, and (under AddressSanitizer) nothing touches freed memory.
    void RunCases(const std::vector<TFreeingCase>& Cases) {
        for (const TFreeingCase& c : Cases)
            for (const bool freeForm : {false, true})
                RunCase(c, freeForm);
    }

    static TPoint Centre(const TControl* Control) {
        return Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2});
    }

private:
    void RunCase(const TFreeingCase& Case, bool FreeForm) {
        auto* form = new TForm(Application);
        form->SetBounds(100, 100, 400, 300);
        TControl* control = Case.Make(form);
        if (FreeForm && control == form) {
            form->Free();
            return;
        }
        SCOPED_TRACE(Case.Name + (FreeForm ? ", freeing the form" : ", freeing the control"));
        form->Show();
        Pump();
        TFreeingHandler freeing;
        TLateEventCounter late(freeing);
        late.WatchAll(control);
        if (FreeForm)
            late.WatchAll(form);
        if (Case.Watch)
            Case.Watch(control, late);
        freeing.Victim = FreeForm ? static_cast<TComponent*>(form) : control;
        Case.Attach(control, freeing);
        Case.Raise(control);
        Pump();
        if (FreeForm || !Case.FormsEvent)
            EXPECT_EQ(freeing.Calls, 1) << "the event is raised once";
        else
            EXPECT_GE(freeing.Calls, 1);
        EXPECT_EQ(late.Late, 0) << "no event of what was freed comes after it";
        if (freeing.Victim != form || freeing.Calls == 0)
            form->Free();
        Pump();
    }
};
