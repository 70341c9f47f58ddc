// Following the editor's focus: OnInplaceEditFocused, OnInplaceEditClose and the guard that
// keeps the selection in a rejected cell; the parent form's close through the grid's hook; and
// the hook's life whatever happens to the grid and the form.

#include "DropStringGridFixture.h"

#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/WinApi.h"

namespace {

using Events = std::vector<std::string>;

TEST_F(DropGridTest, FocusAndCloseEventsCarryTheEditedCell) {
    RecordAll();
    ClickCell(1, 1); // the current cell: the editor opens there and takes the focus
    TwzInplaceEdit* editor = Grid->InplaceEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->Focused());
    ASSERT_EQ(Rec.Count("EditFocused"), 1);
    const TGridCall focused = Rec.Calls[0];
    EXPECT_EQ(focused.Sender, Grid);
    EXPECT_EQ(focused.ACol, 1);
    EXPECT_EQ(focused.ARow, 1);
    EXPECT_EQ(focused.ARect, Grid->CellRect(1, 1));
    EXPECT_EQ(focused.InpEdit, editor);

    Backend->TypeText("abc");
    Rec.Calls.clear();
    Other->SetFocus();
    ASSERT_EQ(Rec.Events(), Events{"InplaceEditClose"});
    EXPECT_EQ(Rec.Calls[0].Sender, Grid);
    EXPECT_EQ(Rec.Calls[0].ACol, 1);
    EXPECT_EQ(Rec.Calls[0].ARow, 1);
    EXPECT_EQ(Rec.Calls[0].Text, "abc") << "the cell's text, which is the editor's";
    EXPECT_EQ(Grid->Cells(1, 1), "abc");
    EXPECT_EQ(GetImeModeOf(editor->Handle()), imClose) << "the input method closes";
}

TEST_F(DropGridTest, ACompositionIsInTheCellBeforeTheCloseEventAndTheNextEditorStartsClosed) {
    RecordAll();
    TwzInplaceEdit* editor = Edit();
    ASSERT_TRUE(Backend->Compose("日本"));
    Rec.Calls.clear();
    Other->SetFocus();
    ASSERT_EQ(Rec.Events(), Events{"InplaceEditClose"});
    EXPECT_EQ(Rec.Calls[0].Text, "日本");
    EXPECT_FALSE(InputContext().Open());
    editor->SetFocus();
    EXPECT_FALSE(Backend->Compose("に")) << "the input method stayed closed";
    Backend->PressKey(VK_KANJI);
    EXPECT_TRUE(Backend->Compose("に"));
}

TEST_F(DropGridTest, ARejectedValueKeepsTheSelectionAgainstAPressOnAnotherCell) {
    RecordAll();
    Rec.CanNextCell = false;
    TwzInplaceEdit* editor = Edit();
    Backend->TypeText("bad");
    Rec.Calls.clear();

    // The press hides the editor (close event, rejected), is refused the other cell, and the
    // editor comes back in the unchanged cell with the focus, which opens the guard again.
    ClickCell(2, 3);
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 1);
    ASSERT_GE(Rec.Calls.size(), 2u);
    EXPECT_EQ(Rec.Calls[0].Event, "InplaceEditClose");
    EXPECT_EQ(Rec.Calls[0].Text, "bad");
    EXPECT_EQ(Rec.Calls[1].Event, "EditFocused");
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(editor->Focused());

    // So the next press checks the value again, and an accepted one lets the selection go.
    Rec.CanNextCell = true;
    Rec.Calls.clear();
    ClickCell(2, 3);
    EXPECT_EQ(Rec.Count("InplaceEditClose"), 1);
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 3);
}

TEST_F(DropGridTest, ARefusalHoldsForEveryCellUntilTheEditorRegainsTheFocus) {
    RecordAll();
    Rec.CanNextCell = false;
    Edit();
    Other->SetFocus(); // close event in the same cell: rejected
    ASSERT_EQ(Rec.Count("InplaceEditClose"), 1);
    for (const TGridCoord to : {TGridCoord{2, 1}, TGridCoord{1, 2}, TGridCoord{2, 3}}) {
        Grid->SetCol(to.X);
        Grid->SetRow(to.Y);
        EXPECT_EQ(Grid->Col(), 1);
        EXPECT_EQ(Grid->Row(), 1);
    }
    // A refused move silences the close event until the editor has the focus again.
    Grid->SetFocus();
    Grid->SetEditorMode(true);
    Rec.Calls.clear();
    Rec.CanNextCell = true;
    Grid->SetCol(2);
    EXPECT_EQ(Grid->Col(), 2) << "the guard opened with the focus";
    EXPECT_EQ(Rec.Count("InplaceEditClose"), 0) << "the cell changed before the focus left";
}

TEST_F(DropGridTest, ARaisingCloseHandlerLeavesTheGuardAsItWas) {
    RecordAll();
    Rec.CloseRaises = true;
    Edit();
    EXPECT_THROW(Other->SetFocus(), Exception);
    EXPECT_EQ(Rec.Count("InplaceEditClose"), 1);
    Grid->SetCol(2);
    EXPECT_EQ(Grid->Col(), 2) << "the selection may still move";
}

// Only the grid's own editor tells the grid about its focus.
TEST_F(DropGridTest, FocusNotificationsOfAnotherControlRaiseNothing) {
    RecordAll();
    Rec.CanNextCell = false;
    TwzInplaceEdit* editor = Edit();
    Rec.Calls.clear();
    for (const HWND from : {Other->Handle(), Grid->Handle(), HWND{}}) {
        SCOPED_TRACE(from);
        for (const WPARAM code : {EN_SETFOCUS, EN_KILLFOCUS})
            Grid->Perform(WM_COMMAND, TWMCommand::WParamFor(code), TWMCommand::LParamFor(from));
    }
    EXPECT_TRUE(Rec.Calls.empty());
    EXPECT_NE(GetImeModeOf(editor->Handle()), imClose) << "the editor's input method stays";
    Grid->SetCol(2);
    EXPECT_EQ(Grid->Col(), 2) << "no close check ran, so nothing holds the selection";
}

// A handler reaching for the grid while the editor loses the focus to the grid's end.
TEST_F(DropGridTest, DestroyedWhileItsEditorHasTheFocus) {
    for (const bool viaForm : {false, true}) {
        SCOPED_TRACE(viaForm);
        TwzDropStringGrid* grid = MakeGrid(Form);
        grid->SetOnInplaceEditClose(
            TOnInplaceEditCloseEvent(&Rec, &TGridRecorder::InplaceEditClose));
        grid->SetFocus();
        grid->SetEditorMode(true);
        ASSERT_TRUE(grid->InplaceEditor()->Focused());
        if (viaForm) {
            Form->Free();
            Form = nullptr;
        } else {
            grid->Free();
        }
        Pump();
    }
}

TEST_F(DropGridTest, TabAndArrowsMoveTheCellFirstAndRaiseNoCloseEvent) {
    RecordAll();
    Grid->SetOptions(Grid->Options() + TGridOptions{goTabs});
    Rec.CanNextCell = false; // would hold the selection, if it were asked
    for (const int key : {VK_TAB, VK_DOWN, VK_UP, VK_TAB}) {
        SCOPED_TRACE(key);
        const TGridCoord before{Grid->Col(), Grid->Row()};
        Edit();
        Rec.Calls.clear();
        Backend->PressKey(key);
        EXPECT_EQ(Rec.Count("InplaceEditClose"), 0);
        EXPECT_NE((TGridCoord{Grid->Col(), Grid->Row()}), before);
    }
}

// ---- the parent form's close -----------------------------------------------------------

class FormCloseTest : public DropGridTest {
protected:
    void SetUp() override {
        DropGridTest::SetUp();
        RecordAll();
        Form->OnClose = TCloseEvent(&Rec, &TGridRecorder::FormClose);
    }
    void SendClose() { SendMessage(Form->Handle(), WM_CLOSE, 0, 0); }
};

TEST_F(FormCloseTest, AnAllowingQueryRunsTwiceAfterTheEditorsCloseCheck) {
    Form->OnCloseQuery = TCloseQueryEvent(&Rec, &TGridRecorder::CloseQuery);
    Edit();
    Backend->TypeText("12");
    Rec.Calls.clear();
    SendClose();
    // The editor closes and reopens (its check, then the focus back), the hook's query, then
    // the form's own query and close; the focus leaving the hidden form raises no check.
    EXPECT_EQ(Rec.Events(),
              (Events{"InplaceEditClose", "EditFocused", "CloseQuery", "CloseQuery", "Close"}));
    EXPECT_EQ(Rec.Calls[0].Text, "12");
    EXPECT_FALSE(Form->Visible());
}

TEST_F(FormCloseTest, ARefusingQueryDropsTheCloseAndLeavesTheEditorOpen) {
    Form->OnCloseQuery = TCloseQueryEvent(&Rec, &TGridRecorder::CloseQuery);
    Rec.CanClose = false;
    Edit();
    Grid->SetEditorMode(false); // closed before the attempt
    Rec.Calls.clear();
    SendClose();
    EXPECT_EQ(Rec.Events(), (Events{"EditFocused", "CloseQuery"}));
    EXPECT_TRUE(Form->Visible());
    EXPECT_TRUE(Grid->InplaceEditor()->Visible());
    EXPECT_TRUE(Grid->InplaceEditor()->Focused());
    // The close check is not silenced afterwards.
    Rec.Calls.clear();
    Other->SetFocus();
    EXPECT_EQ(Rec.Events(), Events{"InplaceEditClose"});
}

TEST_F(FormCloseTest, WithoutAQueryTheCheckStaysSilentUntilTheEditorRegainsTheFocus) {
    Rec.KeepFormOpen = true;
    Edit();
    Rec.Calls.clear();
    SendClose();
    EXPECT_EQ(Rec.Events(), Events{"Close"});
    ASSERT_TRUE(Form->Visible());
    Other->SetFocus();
    EXPECT_EQ(Rec.Count("InplaceEditClose"), 0) << "silent after the form's close processing";
    Grid->SetFocus();
    Grid->SetEditorMode(true);
    Other->SetFocus();
    EXPECT_EQ(Rec.Count("InplaceEditClose"), 1);
}

// ---- the hook's life -------------------------------------------------------------------

class ParentFormHookTest : public UiTest {
protected:
    TForm* MakeForm() {
        auto* form = new TForm(Application);
        form->SetBounds(100, 100, 300, 200);
        form->OnCloseQuery = TCloseQueryEvent(&Rec, &TGridRecorder::CloseQuery);
        return form;
    }
    // The number of close queries one WM_CLOSE asks: one per hooked grid, one of the form.
    int QueriesOfOneClose(TForm* form) {
        Rec.CloseQueries = 0;
        SendMessage(form->Handle(), WM_CLOSE, 0, 0);
        return Rec.CloseQueries;
    }
    TGridRecorder Rec;
};

TEST_F(ParentFormHookTest, TheGridLeavesTheFormsChainWhenDestroyed) {
    TForm* form = MakeForm();
    const TWndMethod original = form->WindowProc;
    auto* grid = new TwzDropStringGrid(form);
    grid->SetParent(form);
    EXPECT_NE(form->WindowProc, original);
    EXPECT_EQ(QueriesOfOneClose(form), 2);
    grid->Free();
    EXPECT_EQ(form->WindowProc, original);
    EXPECT_EQ(QueriesOfOneClose(form), 1);
}

TEST_F(ParentFormHookTest, OffItsFormTheGridPassesTheFormsMessagesAndStillLeavesItsChain) {
    TForm* form = MakeForm();
    TForm* other = MakeForm();
    const TWndMethod original = form->WindowProc;
    const TWndMethod otherOriginal = other->WindowProc;
    auto* grid = new TwzDropStringGrid(Application);
    grid->SetParent(form);

    grid->SetParent(nullptr);
    EXPECT_EQ(QueriesOfOneClose(form), 1) << "passed through untouched";
    grid->SetParent(other);
    EXPECT_EQ(other->WindowProc, otherOriginal) << "the hook does not follow the grid";
    EXPECT_EQ(QueriesOfOneClose(form), 1) << "nor does it act for the other form";

    grid->Free();
    EXPECT_EQ(form->WindowProc, original);
    EXPECT_EQ(other->WindowProc, otherOriginal);
    EXPECT_EQ(QueriesOfOneClose(form), 1);
}

TEST_F(ParentFormHookTest, AFormDestroyedFirstIsForgottenAndANewFormGetsTheHook) {
    TForm* form = MakeForm();
    auto* grid = new TwzDropStringGrid(Application); // outlives its form
    grid->SetParent(form);
    form->Free();
    EXPECT_EQ(grid->Parent(), nullptr);

    TForm* next = MakeForm();
    const TWndMethod original = next->WindowProc;
    grid->SetParent(next);
    EXPECT_EQ(QueriesOfOneClose(next), 2);
    grid->Free(); // must not write into the destroyed form
    EXPECT_EQ(next->WindowProc, original);
}

TEST_F(ParentFormHookTest, GridsHookingOneFormLeaveItInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                  {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << order[1] << order[2]);
        TForm* form = MakeForm();
        const TWndMethod original = form->WindowProc;
        std::vector<TwzDropStringGrid*> grids;
        for (int i = 0; i < 3; ++i) {
            grids.push_back(new TwzDropStringGrid(form));
            grids.back()->SetParent(form);
        }
        EXPECT_EQ(QueriesOfOneClose(form), 4);
        int left = 3;
        for (const int i : order) {
            grids[static_cast<std::size_t>(i)]->Free();
            --left;
            EXPECT_EQ(QueriesOfOneClose(form), left + 1);
        }
        EXPECT_EQ(form->WindowProc, original);
        form->Free();
    }
}

// Owned by a form and made before its grids, so it goes after them while the form is still
// whole: it notes whether the form's WindowProc is then the one it had before the grids came.
class TChainCheck : public TComponent {
public:
    TChainCheck(TForm* Form, bool& Restored)
        : TComponent(Form), FForm(Form), FOriginal(Form->WindowProc), FRestored(Restored) {}
    ~TChainCheck() override { FRestored = FForm->WindowProc == FOriginal; }

private:
    TForm* FForm;
    TWndMethod FOriginal;
    bool& FRestored;
};

TEST_F(ParentFormHookTest, AFormDestroyedWithItsGridsTearsDownCleanly) {
    TForm* form = MakeForm();
    bool restored = false;
    new TChainCheck(form, restored);
    for (int i = 0; i < 2; ++i)
        (new TwzDropStringGrid(form))->SetParent(form);
    auto* outside = new TwzDropStringGrid(Application);
    outside->SetParent(form);
    form->Show();
    Pump();
    form->Free();
    EXPECT_TRUE(restored) << "every grid left the form's chain while the form was whole";
    EXPECT_EQ(Rec.CloseQueries, 0) << "the teardown asked nothing";
    EXPECT_EQ(outside->Parent(), nullptr);

    // The grid that outlived the form forgot it: it hooks the next form and leaves it as it was.
    TForm* next = MakeForm();
    const TWndMethod original = next->WindowProc;
    outside->SetParent(next);
    EXPECT_EQ(QueriesOfOneClose(next), 2);
    outside->Free();
    EXPECT_EQ(next->WindowProc, original);
}

} // namespace
