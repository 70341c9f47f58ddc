/*
 * Checks that edits and list boxes survive being freed from inside their own event handlers. Each
 * table row gives RunCases a label, a function that builds the control on a form, one that
 * attaches the TFreeingHandler to the event under test, and one that produces the input raising
 * that event. The builders matter as much as the input: focus, mask or style must be such that the
 * event really comes, or the row would exercise nothing.
 */
#include "platform/ui/edit/TMaskEdit.h"
#include "platform/ui/lists/TCustomListBox.h"
#include "tests/platform/ui/FreeingHandler.h"

namespace {

// Another edit has the focus when the form shows.
TControl* unfocusedEdit(TForm* Form) {
    auto* other = PlaceOn<TEdit>(Form, Rect(300, 250, 380, 270));
    auto* control = PlaceOn<TEdit>(Form, Rect(10, 10, 110, 30));
    // The click of the OnEnter row has to move the focus into the returned edit. If that edit were
    // active already, clicking it would be no entry and OnEnter would stay silent.
    Form->SetActiveControl(other);
    return control;
}

TControl* maskedEdit(TForm* Form) {
    auto* control = FocusedOn<TMaskEdit>(Form, Rect(10, 10, 110, 30));
    // The mask takes three digits, so the "1" typed by the rows using it is accepted and reaches
    // OnChange as well as OnKeyPress.
    control->SetEditMask("000;0;_");
    return control;
}

TControl* ownerDrawnList(TForm* Form) {
    auto* list = FocusedOn<TListBox>(Form, Rect(10, 10, 110, 110));
    for (const char* item : {"a", "b", "c"})
        list->Items()->Add(item);
    // OnDrawItem is raised for owner-drawn styles, and the three items give the paint something to
    // ask the handler for.
    list->SetStyle(lbOwnerDrawFixed);
    return list;
}

} // namespace

TEST_F(FreeingTest, EditsAndListsMayBeFreedByTheirHandlers) {
    auto edit = [](TForm* form) { return FocusedOn<TEdit>(form, Rect(10, 10, 110, 30)); };
    auto click = [this](TControl* c) { Backend->Click(Centre(c)); };
    auto type = [this](TControl*) { Backend->TypeText("1"); };
    RunCases({
        {"edit OnEnter", unfocusedEdit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnEnter); }, click},
        {"edit OnExit", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnExit); },
         [this](TControl*) { Backend->PressKey(VK_TAB); }},
        {"edit OnKeyDown", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnKeyDown); },
         [this](TControl*) { Backend->PressKey('A', {}, "a"); }},
        {"edit OnKeyPress", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnKeyPress); }, type},
        {"edit OnChange", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnChange); }, type},
        {"edit OnMouseDown", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnMouseDown); }, click},
        {"edit OnPaste", edit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TEdit>(c)->OnPaste); },
         [this](TControl*) {
             // The clipboard is filled first so that Ctrl+V has text to paste.
             Backend->SetClipboardText("12");
             Backend->PressKey('V', {ssCtrl});
         }},
        {"masked edit OnChange", maskedEdit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TMaskEdit>(c)->OnChange); }, type},
        {"masked edit OnKeyPress", maskedEdit,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TMaskEdit>(c)->OnKeyPress); }, type},
        {"list box OnClick", ownerDrawnList,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); },
         [this](TControl* c) {
             Backend->Click(c->ClientToScreen({20, 25}));
         }},
        {"list box OnMouseDown", ownerDrawnList,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnMouseDown); }, click},
        {"list box OnDrawItem", ownerDrawnList,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TListBox>(c)->OnDrawItem); },
         [this](TControl* c) { Backend->Paint(GetParentForm(c)->Handle()); }},
    });
}
