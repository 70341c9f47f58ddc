/*
 * Runs a table of cases in which a grid is freed by one of its own event handlers while it is
 * still working on a click, a key, a paint or a composition. Each row builds the control on a
 * form, attaches the freeing handler to one event and then sends the input that raises it through
 * the backend. The last two rows go through the open in-place editor and have its events watched
 * as well as the grid's.
 */
#include "platform/ui/grid/TCalendar.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/grid/TStringGrid.h"
#include "tests/platform/ui/FreeingHandler.h"

namespace {

// Returns the base control type so that every kind of grid fits the same column of the table.
// goEditing is added to the options the grid already has, and the editor cases depend on it.
template <class G> TControl* editingGrid(TForm* Form) {
    auto* grid = FocusedOn<G>(Form, Rect(0, 0, 300, 150));
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    return grid;
}

// The middle of the cell keeps the click clear of the grid lines; the backend takes screen
// coordinates, so the point is converted last.
TPoint cellPoint(TControl* Grid, int ACol, int ARow) {
    const TRect r = As<TCustomGrid>(Grid)->CellRect(ACol, ARow);
    return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
}

TControl* calendar(TForm* Form) {
    auto* calendar = FocusedOn<TCalendar>(Form, Rect(0, 0, 280, 160));
    // A fixed date keeps the clicked cell independent of today. With weeks starting on Sunday, 15
    // May 2024 is at (3,3) and the cell (3,2) used below is the 8th, so the click changes the date
    // and raises both Click and Change.
    calendar->SetCalendarDate(EncodeDate(2024, 5, 15));
    return calendar;
}

// The editor's events count too: it goes with the grid.
void watchEditor(TControl* Grid, TLateEventCounter& Counter) {
    // The editor is opened first because it is asked for on the next line; when there is none,
    // nothing is watched.
    As<TCustomGrid>(Grid)->SetEditorMode(true);
    if (TInplaceEdit* editor = As<TCustomGrid>(Grid)->InplaceEditor())
        Counter.WatchAll(editor);
}

} // namespace

TEST_F(FreeingTest, GridsMayBeFreedByTheirHandlers) {
    auto grid = [](TForm* form) { return editingGrid<TStringGrid>(form); };
    auto drawGrid = [](TForm* form) { return editingGrid<TDrawGrid>(form); };
    auto clickCell = [this](TControl* c) { Backend->Click(cellPoint(c, 2, 2)); };
    // Painting goes through the form's window, and the grid draws its cells as part of it.
    auto paint = [this](TControl* c) { Backend->Paint(GetParentForm(c)->Handle()); };
    auto openEditor = [this](TControl*) { Backend->PressKey(VK_F2); };
    // The editor is opened before the key, so the key reaches the grid's events by way of the
    // editor. The key carries both a code and the text "a", which serves the OnKeyDown and the
    // OnKeyPress case alike.
    auto inEditor = [this](TControl* c) {
        As<TCustomGrid>(c)->SetEditorMode(true);
        Backend->PressKey('A', {}, "a");
    };
    RunCases({
        {"grid OnSelectCell", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnSelectCell); },
         clickCell},
        {"grid OnClick", grid, [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); },
         clickCell},
        {"grid OnMouseDown", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnMouseDown); }, clickCell},
        {"grid OnSelectCell from a key", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnSelectCell); },
         [this](TControl*) { Backend->PressKey(VK_DOWN); }},
        {"grid OnKeyDown", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnKeyDown); },
         [this](TControl*) { Backend->PressKey(VK_DOWN); }},
        {"string grid OnDrawCell", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnDrawCell); }, paint},
        {"draw grid OnDrawCell", drawGrid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TDrawGrid>(c)->OnDrawCell); }, paint},
        {"grid OnGetEditText", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnGetEditText); },
         openEditor},
        {"grid OnGetEditMask", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnGetEditMask); },
         openEditor},
        {"grid OnGetEditText from a composition", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnGetEditText); },
         [this](TControl*) { Backend->Compose("に"); }},
        {"draw grid OnSetEditText from a commit onto the cell", drawGrid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TDrawGrid>(c)->OnSetEditText); },
         [this](TControl*) { Backend->CommitComposition("日本"); }},
        {"draw grid OnSetEditText", drawGrid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TDrawGrid>(c)->OnSetEditText); },
         inEditor},
        {"calendar OnClick", calendar,
         [](TControl* c, TFreeingHandler& h) { h.Attach(c->OnClick); },
         [this](TControl* c) { Backend->Click(cellPoint(c, 3, 2)); }},
        {"calendar OnChange", calendar,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TCalendar>(c)->OnChange); },
         [this](TControl* c) { Backend->Click(cellPoint(c, 3, 2)); }},
        {"in-place editor passing a key to the grid's OnKeyDown", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnKeyDown); }, inEditor,
         watchEditor},
        {"in-place editor passing a character to the grid's OnKeyPress", grid,
         [](TControl* c, TFreeingHandler& h) { h.Attach(As<TStringGrid>(c)->OnKeyPress); },
         inEditor, watchEditor},
    });
}
