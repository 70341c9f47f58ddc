/*
 * Lists the events whose handlers may free the control or form that raised them, and hands them as
 * tables to RunCases. Each row builds its control, attaches the freeing handler to one event and
 * raises that event through simulated input or a direct call. Panels and buttons go through two
 * passes, one freeing the control and one freeing its form. Rows that return the form itself need
 * just the first.
 */
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "tests/platform/ui/FreeingHandler.h"

TEST_F(FreeingTest, ControlsMayBeFreedByTheirHandlers) {
    auto panel = [](TForm* form) { return PlaceOn<TPanel>(form, Rect(10, 10, 110, 60)); };
    auto button = [](TForm* form) { return PlaceOn<TSpeedButton>(form, Rect(10, 10, 40, 30)); };
    // A whole click, press and release, so it serves the OnMouseDown and OnMouseUp rows as well as
    // OnClick.
    auto click = [this](TControl* c) { Backend->Click(Centre(c)); };
    RunCases({
        {"panel OnClick", panel, [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); },
         click},
        {"panel OnMouseDown", panel,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnMouseDown); }, click},
        {"panel OnMouseUp", panel, [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnMouseUp); },
         click},
        {"panel OnDblClick", panel,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnDblClick); },
         [this](TControl* c) { Backend->DoubleClick(Centre(c)); }},
        {"speed button OnClick", button,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); }, click},
    });
}

TEST_F(FreeingTest, FormsMayBeFreedByTheirHandlers) {
    auto form = [](TForm* f) {
        FocusedOn<TEdit>(f, Rect(10, 10, 110, 30));
        return f;
    };
    auto close = [this](TControl* c) { Backend->RequestClose(As<TForm>(c)->Handle()); };
    auto otherForm = [this](TControl*) {
        auto* other = new TForm(Application);
        // Lies to the right of the tested form, which spans 100 to 500, so it takes the activation
        // without covering it.
        other->SetBounds(600, 100, 200, 200);
        other->Show();
        Pump();
    };
    RunCases({
        {"form OnCloseQuery", form,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TForm>(c)->OnCloseQuery); }, close},
        {"form OnClose", form,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TForm>(c)->OnClose); }, close},
        {"form OnDeactivate", form,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TForm>(c)->OnDeactivate); }, otherForm},
        {"form OnActivate", form,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TForm>(c)->OnActivate); },
         [this, otherForm](TControl* c) {
             otherForm(c);
             // Clicking back activates the form again; (200, 200) misses both edits.
             Backend->Click(c->ClientToScreen({200, 200}));
         }},
        {"form OnHide", form,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TForm>(c)->OnHide); },
         [](TControl* c) { As<TForm>(c)->Hide(); }},
        {"form OnResize", form, [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnResize); },
         [this](TControl* c) {
             // Grows the form from 400 by 300 to 500 by 400 with the corner unmoved, so the size
             // really changes.
             Backend->UserSetBounds(As<TForm>(c)->Handle(), Rect(100, 100, 600, 500));
         }},
        {"form OnClick", form, [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); },
         [this](TControl* c) {
             Backend->Click(c->ClientToScreen({200, 200}));
         }},
    });
}
