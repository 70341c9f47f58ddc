// The drop-down grid's own events, and its hook into the parent form, with handlers that free
// the grid or its form.

#include "components/wzDropStringGrid.h"
#include "tests/platform/ui/FreeingHandler.h"

namespace {

// What the grid asks of the cells before the event under test: their style and pick items.
class TCellAnswers : public TObject {
public:
    explicit TCellAnswers(TEditStyle AStyle) : Style(AStyle) {}
    TEditStyle Style;
    // The cell's column and row are ignored, so the whole grid gets the one style given to the
    // constructor.
    void GetEditStyle(TObject*, int, int, TEditStyle& EditStyle) { EditStyle = Style; }
    // Items are appended without clearing the list first; the caller's list has to come in empty
    // for the drop-down to hold exactly three.
    void GetPickListItems(int, int, TStrings* Items) {
        for (const char* item : {"a", "b", "c"})
            Items->Add(item);
    }
};

// The grid's events keep the address of Answers, so it has to outlive the grid. Both events are
// set before the test attaches its own handler, which may then replace one of them.
TwzDropStringGrid* dropGrid(TForm* Form, TCellAnswers& Answers) {
    auto* grid = FocusedOn<TwzDropStringGrid>(Form, Rect(0, 0, 290, 150));
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    grid->SetOnGetEditStyle(TGetEditStyleEvent(&Answers, &TCellAnswers::GetEditStyle));
    grid->SetOnGetPickListItems(TOnGetPickListItems(&Answers, &TCellAnswers::GetPickListItems));
    return grid;
}

TwzDropStringGrid* grid(TControl* Control) {
    return As<TwzDropStringGrid>(Control);
}

// Valid once the editor exists and is a TInplaceEditList, as the cast is unchecked; the cases
// below therefore drop the list down before calling it.
TCustomListBox* pickList(TControl* Control) {
    return static_cast<TInplaceEditList*>(grid(Control)->InplaceEditor())->PickList();
}

class DropGridFreeingTest : public FreeingTest {
protected:
    // One answerer per style, held by the fixture because the grids built in the cases point back
    // to them.
    TCellAnswers Simple{esSimple};
    TCellAnswers Ellipsis{esEllipsis};
    TCellAnswers PickList{esPickList};
};

// Each case gives a name, a builder for the grid, a step that ties the freeing handler to one
// event, and the action that raises it.
TEST_F(DropGridFreeingTest, ItsEventsMayFreeTheGrid) {
    auto simple = [this](TForm* form) { return dropGrid(form, Simple); };
    auto ellipsis = [this](TForm* form) { return dropGrid(form, Ellipsis); };
    auto pickItems = [this](TForm* form) { return dropGrid(form, PickList); };
    // Returns an action to be run later, so Key and Shift are captured by value. It opens the
    // editor first, which makes the key arrive while a cell is being edited.
    auto key = [this](int Key, TShiftState Shift = {}) {
        return [this, Key, Shift](TControl* c) {
            grid(c)->SetEditorMode(true);
            Backend->PressKey(Key, Shift);
        };
    };
    auto dropDown = [this](TControl* c) {
        grid(c)->SetEditorMode(true);
        Backend->PressKey(VK_DOWN, {ssAlt});
    };
    RunCases({
        {"OnGetEditStyle", simple,
         [](TControl* c, TFreeingHandler& h) {
             // This takes the place of the answer dropGrid installed, so the freeing handler is
             // the one asked for the style.
             grid(c)->SetOnGetEditStyle(h.As<TGetEditStyleEvent>());
         },
         [this](TControl*) { Backend->PressKey(VK_F2); }},
        {"OnInplaceEditFocused", simple,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnInplaceEditFocused(h.As<TOnInplaceEditFocusedEvent>());
         },
         [this](TControl*) { Backend->PressKey(VK_F2); }},
        {"OnInplaceCanEditShow", simple,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnInplaceCanEditShow(h.As<TOnInplaceCanEditShowEvent>());
         },
         [](TControl* c) {
             grid(c)->SetEditorMode(true);
             // The same pointer is used again, so the grid has to survive the first call; the
             // event that frees it belongs to this second one.
             grid(c)->SetEditorMode(true);
         }},
        {"OnInplaceEditClose", simple,
         [](TControl* c, TFreeingHandler& h) {
             // dropGrid adds goEditing but not goTabs. With goTabs, Tab would change the cell
             // before the focus left and no close event would come.
             grid(c)->SetOnInplaceEditClose(h.As<TOnInplaceEditCloseEvent>());
         },
         key(VK_TAB)},
        {"OnEditButtonClick", ellipsis,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnEditButtonClick(h.As<TOnGridEditButtonClickEvent>());
         },
         key(VK_RETURN, {ssCtrl})},
        {"OnDropDownList", pickItems,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnDropDownList(h.As<TOnGridDropDownEvent>());
         },
         dropDown},
        {"OnGetPickListItems", pickItems,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnGetPickListItems(h.As<TOnGetPickListItems>());
         },
         dropDown},
        {"OnDropListDrawItem", pickItems,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnDropListDrawItem(h.As<TDrawItemEvent>());
         },
         [this, dropDown](TControl* c) {
             // The list has to be dropped down before it can be painted, since drawing its items
             // is what raises the event.
             dropDown(c);
             Backend->Paint(pickList(c)->Handle());
         }},
        {"OnDropListClick", pickItems,
         [](TControl* c, TFreeingHandler& h) {
             grid(c)->SetOnDropListClick(h.As<TOnDropListClickEvent>());
         },
         [this, dropDown](TControl* c) {
             dropDown(c);
             Backend->Click(pickList(c)->ClientToScreen({10, 5}));
         }},
        {"OnSelectCell", simple,
         [](TControl* c, TFreeingHandler& h) { h.Attach(grid(c)->OnSelectCell); },
         [this](TControl*) { Backend->PressKey(VK_DOWN); }},
        {"OnDrawCell", simple,
         [](TControl* c, TFreeingHandler& h) { h.Attach(grid(c)->OnDrawCell); },
         [this](TControl* c) { Backend->Paint(GetParentForm(c)->Handle()); }},
        {"the form's OnCloseQuery, asked by the grid's hook", simple,
         [](TControl* c, TFreeingHandler& h) { h.Attach(GetParentForm(c)->OnCloseQuery); },
         [this](TControl* c) { Backend->RequestClose(GetParentForm(c)->Handle()); }, nullptr, true},
    });
}

// Two grids hook one form; the close query asked by the later one frees the earlier one, whose
// hook comes next in the form's chain.
TEST_F(DropGridFreeingTest, ACloseQueryFreeingTheGridHookedBeforeLeavesTheChainWhole) {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    auto* first = dropGrid(form, Simple);
    // Hooked last, this grid sees the form's messages first and passes them on to the hook of the
    // first grid.
    dropGrid(form, Simple);
    form->Show();
    Pump();
    TFreeingHandler freeing;
    freeing.Victim = first;
    freeing.Attach(form->OnCloseQuery);
    Backend->RequestClose(form->Handle());
    Pump();
    // With both grids alive one close would ask three times, once per hook and once for the form.
    // The later grid's query frees the first, whose hook then asks nothing, leaving 1 + 1 = 2.
    EXPECT_EQ(freeing.Calls, 2) << "the grid's query, then the form's own";
    EXPECT_FALSE(form->Visible()) << "the close went on to the form";
    form->Free();
}

// Another subclasser hooks the form after the grid and stays: the grid goes, and the messages
// that subclasser passes on still reach the form.
TEST_F(DropGridFreeingTest, AGridGoneBehindAnotherSubclasserLeavesTheFormWorking) {
    // Declared before the form is made and put into its chain by hand; it counts each message and
    // hands it to the procedure it found there.
    struct TForeignHook : TObject {
        TWndMethod Saved;
        int Seen = 0;
        void Proc(TMessage& Message) {
            ++Seen;
            Saved(Message);
        }
    } foreign;
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    auto* edit = FocusedOn<TEdit>(form, Rect(300, 10, 380, 30));
    TwzDropStringGrid* doomed = dropGrid(form, Simple);
    form->SetActiveControl(edit);
    // Taken after dropGrid has hooked the form, so Saved leads through the grid's hook. Saving it
    // earlier would bypass that hook and the test would prove nothing.
    foreign.Saved = form->WindowProc;
    form->WindowProc = TWndMethod(&foreign, &TForeignHook::Proc);
    form->Show();
    Pump();
    // The form's WindowProc is now the foreign one, so the grid cannot simply put back the old
    // procedure, and Saved still refers to what the grid installed. The messages sent next travel
    // through it.
    doomed->Free();
    form->Perform(WM_SETFOCUS, 0, 0);
    Backend->RequestClose(form->Handle());
    Pump();
    EXPECT_GT(foreign.Seen, 0);
    EXPECT_FALSE(form->Visible()) << "the close reached the form";
    // The foreign hook is a local object, so it leaves the chain before the form is destroyed.
    form->WindowProc = foreign.Saved;
    form->Free();
}

} // namespace
