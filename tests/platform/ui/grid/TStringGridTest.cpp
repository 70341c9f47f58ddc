// The string grid and its in-place editors on the headless backend, on a grid that writes down
// the hooks it is asked and the editor's notifications, in order.

#include "tests/platform/ui/UiTestFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/ComponentStreaming.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TStringList.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/graphics/DrawFocusRect.h"
#include "platform/ui/grid/TInplaceEditList.h"
#include "platform/ui/grid/TStringGrid.h"
#include "platform/ui/window/CommandMessage.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

namespace {

// A date of eight digits with the characters for year, month and day between them. In the editor's
// text, open positions read as blanks and the fixed characters are included, as in "2020年  月  日".
const char* const dateMask = "!0000年00月00\\日;1; ";

using TLog = std::vector<std::string>;

// A string grid with a log. The overridden hooks write an entry and mostly go on to the real grid,
// so its behaviour stays while the order becomes visible. Entries that add At() also show which
// cell was current at that moment, which is how the tests tell whether the editor went before or
// after the move.
class TRecordingGrid : public TStringGrid {
public:
    TRecordingGrid(TComponent* AOwner, TLog& Log) : TStringGrid(AOwner), FLog(Log) {}

    // Styles and Masks are indexed by column without a check, so a column being edited has to be
    // below 8.
    TEditStyle Styles[8] = {};
    String Masks[8];
    int Clicks = 0;
    TObject* ClickSender = nullptr;
    int GridClicks = 0;
    int ListRequests = 0;
    bool RefusesEditor = false; // CanEditShow answers no
    std::vector<String> ListItems;

    using TCustomGrid::CellRect;
    using TCustomGrid::EditorAllowsLeave;
    // Null until the first edit has created the editor.
    TInplaceEditList* Editor() const { return dynamic_cast<TInplaceEditList*>(InplaceEditor()); }
    std::string At() const { return std::to_string(Col()) + "," + std::to_string(Row()); }

    void GridClick(TObject*) { ++GridClicks; }
    void EditButtonClick(TObject* Sender) {
        ++Clicks;
        ClickSender = Sender;
    }
    // Only adds items; the list has to be emptied before the handler runs. ListRequests lets a
    // test see how often the list is filled.
    void GetPickListItems(int, int, TStrings* Items) {
        ++ListRequests;
        for (const String& item : ListItems)
            Items->Add(item);
    }

protected:
    TInplaceEdit* CreateEditor() override {
        FLog.push_back("CreateEditor");
        auto* editor = new TInplaceEditList(this);
        editor->OnEditButtonClick = TNotifyEvent(this, &TRecordingGrid::EditButtonClick);
        editor->OnGetPickListItems = TOnGetPickListItems(this, &TRecordingGrid::GetPickListItems);
        return editor;
    }
    bool CanEditShow() override {
        // The switch is looked at first, so a refusal does not reach the real grid's own check.
        // The answer is logged as well as the question.
        const bool result = !RefusesEditor && TStringGrid::CanEditShow();
        FLog.push_back(std::string("CanEditShow ") + (result ? "yes" : "no"));
        return result;
    }
    TEditStyle GetEditStyle(int ACol, int ARow) override {
        FLog.push_back("GetEditStyle " + std::to_string(ACol) + "," + std::to_string(ARow));
        return Styles[ACol];
    }
    String GetEditMask(int ACol, int) override { return Masks[ACol]; }
    bool SelectCell(int ACol, int ARow) override {
        // Logged before the real SelectCell runs, so the "from" part names the cell being left.
        FLog.push_back("SelectCell " + std::to_string(ACol) + "," + std::to_string(ARow) +
                       " from " + At());
        return TStringGrid::SelectCell(ACol, ARow);
    }
    void Dispatch(TMessage& Message) override {
        static constexpr TMessageHandler<TRecordingGrid> handlers[] = {
            {WM_COMMAND, &TRecordingGrid::WMCommand},
        };
        if (!DispatchByTable(*this, handlers, Message))
            TStringGrid::Dispatch(Message);
    }
    void WMCommand(TMessage& Message) {
        const TWMCommand command(Message);
        // Other children of the grid may send WM_COMMAND too, so the handle is compared before the
        // focus codes are logged.
        if (InplaceEditor() && command.Ctl() == InplaceEditor()->Handle()) {
            if (command.NotifyCode() == EN_SETFOCUS)
                FLog.push_back("EN_SETFOCUS at " + At());
            if (command.NotifyCode() == EN_KILLFOCUS)
                FLog.push_back("EN_KILLFOCUS at " + At());
        }
        // The qualified call hands the message to the real grid. A plain Dispatch would find this
        // handler in the table again and never end.
        TStringGrid::Dispatch(Message);
    }

private:
    TLog& FLog;
};

class GridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 400, 300);
        Grid = new TRecordingGrid(Form, Log);
        Grid->SetParent(Form);
        Grid->SetBounds(0, 0, 300, 150);
        // Added to the default options, so a test that wants other behaviour has to replace or
        // remove them.
        Grid->SetOptions(Grid->Options() + TGridOptions{goEditing});
        Grid->SetColCount(4);
        Grid->SetRowCount(4);
        Form->Show();
        Pump();
        Grid->SetFocus();
        Grid->SetCells(1, 1, "one");
        Grid->SetCells(2, 1, "two");
        Grid->OnClick = TNotifyEvent(Grid, &TRecordingGrid::GridClick);
        // Drops what the setup itself logged, so each test starts with an empty log at cell 1,1.
        Log.clear();
    }
    // In screen coordinates, which the backend's mouse calls take. The cell has to be in view,
    // since a cell scrolled out has an empty rectangle.
    TPoint CellCenter(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    TPoint ButtonCenter() const {
        const TRect r = Grid->Editor()->ButtonRect();
        return Grid->Editor()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // Clears the log after the opening, so a test sees just what follows it.
    void OpenEditor() {
        Grid->SetEditorMode(true);
        Log.clear();
    }

    TLog Log;
    TForm* Form = nullptr;
    TRecordingGrid* Grid = nullptr;
};

TEST_F(GridTest, FirstEditCreatesLoadsAndPlacesTheEditorInOrder) {
    // Set before the editor exists, so the check below shows that the editor takes over the grid's
    // font.
    Grid->Font()->SetHeight(-17);
    Log.clear();
    Grid->SetEditorMode(true);
    // The focus comes last, after the editor is loaded and the second CanEditShow has allowed its
    // place over the cell.
    EXPECT_EQ(Log, (TLog{"CanEditShow yes", "CreateEditor", "GetEditStyle 1,1", "CanEditShow yes",
                         "EN_SETFOCUS at 1,1"}));
    TInplaceEditList* editor = Grid->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Parent(), Grid);
    EXPECT_EQ(editor->Grid(), Grid);
    EXPECT_TRUE(editor->Visible());
    EXPECT_TRUE(editor->Focused());
    EXPECT_EQ(editor->Text(), "one");
    EXPECT_EQ(editor->SelStart(), 3) << "EditorMode := True leaves the caret after the text";
    EXPECT_EQ(editor->BoundsRect(), Grid->CellRect(1, 1));
    EXPECT_EQ(editor->Font()->Height(), -17) << "the grid's font";
    EXPECT_EQ(editor->BorderStyle(), bsNone);
    TRect r;
    SendMessage(editor->Handle(), EM_GETRECT, 0, TEMRect::Param(&r));
    // The text keeps two pixels from the left, top and right edges. This column has no button;
    // with one, the right edge moves in by the button's width as well.
    EXPECT_EQ(r, Rect(2, 2, editor->Width() - 2, editor->Height()));
}

TEST_F(GridTest, MousePressHidesTheEditorBeforeAskingSelectCell) {
    OpenEditor();
    Backend->Click(CellCenter(2, 2));
    ASSERT_GE(Log.size(), 2u);
    // The focus leaves while 1,1 is still the current cell. The log would name 2,2 here if the
    // grid moved first.
    EXPECT_EQ(Log[0], "EN_KILLFOCUS at 1,1");
    EXPECT_EQ(Log[1], "SelectCell 2,2 from 1,1");
    EXPECT_EQ(Grid->At(), "2,2");
    EXPECT_FALSE(Grid->Editor()->Visible());
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->GridClicks, 1) << "one click for the press that moved the cell";
    // A press on the current cell opens the editor again, reloaded for it.
    Log.clear();
    Backend->Click(CellCenter(2, 2));
    // No CreateEditor this time, as the one editor serves every cell, but GetEditStyle shows that
    // it was loaded for 2,2. The last two questions come after the editor has the focus.
    EXPECT_EQ(Log, (TLog{"CanEditShow yes", "GetEditStyle 2,2", "CanEditShow yes",
                         "EN_SETFOCUS at 2,2", "CanEditShow yes", "CanEditShow yes"}));
    EXPECT_TRUE(Grid->Editor()->Visible());
}

// The opposite order to a mouse press: the cell moves first, so the editor loses the focus when
// the new cell is already current.
TEST_F(GridTest, KeyboardNavigationMovesTheCellBeforeHidingTheEditor) {
    struct Case {
        int Key;
        TShiftState Shift;
        TGridOptions Extra;
        const char* To;
    };
    // The checks after the loop look at what the last case leaves behind, so the case with
    // goAlwaysShowEditor has to stay last.
    const Case cases[] = {
        {VK_TAB, {}, {goTabs}, "2,1"},
        {VK_DOWN, {}, {}, "1,2"},
        {VK_RIGHT, {}, {goAlwaysShowEditor}, "2,1"},
    };
    for (const Case& c : cases) {
        // Replaces the options instead of adding to them, so that goTabs from the first case does
        // not reach the later ones.
        Grid->SetOptions(TGridOptions{goEditing} + c.Extra);
        Grid->SetEditorMode(false);
        Grid->SetCol(1);
        Grid->SetRow(1);
        OpenEditor();
        // Right belongs to the editor until the caret is at the end. "one" has three characters,
        // so position 3 lets the key through to the grid.
        if (c.Key == VK_RIGHT)
            Grid->Editor()->SetSelStart(3);
        Backend->PressKey(c.Key, c.Shift);
        ASSERT_GE(Log.size(), 2u) << c.Key;
        EXPECT_EQ(Log[0], std::string("SelectCell ") + c.To + " from 1,1") << c.Key;
        // Other entries may stand between the move and the loss of focus, so the first one that
        // begins with EN_KILLFOCUS is looked up. Its place after entry 0 gives the order.
        const auto kill = std::find_if(Log.begin(), Log.end(), [](const std::string& entry) {
            return entry.rfind("EN_KILLFOCUS", 0) == 0;
        });
        ASSERT_NE(kill, Log.end()) << c.Key;
        EXPECT_EQ(*kill, std::string("EN_KILLFOCUS at ") + c.To) << c.Key;
        EXPECT_EQ(Grid->At(), c.To);
    }
    // With goAlwaysShowEditor the editor follows the cell and takes the focus there.
    EXPECT_TRUE(Grid->Editor()->Visible());
    EXPECT_TRUE(Grid->Editor()->Focused());
    EXPECT_EQ(Grid->Editor()->Text(), "two");
    EXPECT_EQ(Log.back(), "EN_SETFOCUS at 2,1");
}

TEST_F(GridTest, EditorModeCopiesTheTextBackAndMovesTheFocus) {
    OpenEditor();
    // The caret stands after the text when the mode is set by the program, so the typing is added
    // to "one".
    Backend->TypeText("!?");
    EXPECT_EQ(Grid->Cells(1, 1), "one!?") << "EN_CHANGE copies the editor's text into the cell";
    Backend->PressKey('Z', {ssCtrl});
    EXPECT_EQ(Grid->Cells(1, 1), "one") << "an undo reaches the cell too";
    Backend->TypeText("!");
    Grid->SetEditorMode(false);
    // Typing and undoing asked none of the logged hooks; closing gives just the loss of focus.
    EXPECT_EQ(Log, (TLog{"EN_KILLFOCUS at 1,1"}));
    EXPECT_TRUE(Grid->Focused());
    EXPECT_FALSE(Grid->Editor()->Visible());
    Log.clear();
    Grid->SetEditorMode(true);
    EXPECT_EQ(Log, (TLog{"CanEditShow yes", "GetEditStyle 1,1", "CanEditShow yes",
                         "EN_SETFOCUS at 1,1"}));
    EXPECT_EQ(Grid->Editor()->Text(), "one!");
}

TEST_F(GridTest, FocusComingBackToTheGridGoesIntoItsEditor) {
    auto* other = new TEdit(Form);
    other->SetParent(Form);
    other->SetBounds(0, 200, 100, 21);
    OpenEditor();
    other->SetFocus();
    EXPECT_TRUE(Grid->Editor()->Visible()) << "the editor stays while the focus is elsewhere";
    Log.clear();
    Grid->SetFocus();
    EXPECT_TRUE(Grid->Editor()->Focused());
    // GetEditStyle is missing, so the editor was not loaded again, only asked about and focused.
    EXPECT_EQ(Log, (TLog{"CanEditShow yes", "CanEditShow yes", "EN_SETFOCUS at 1,1"}));
    // goAlwaysShowEditor: the grid's focus brings the editor.
    Grid->SetEditorMode(false);
    // The focus goes elsewhere before the option is added, so that it is the return of the focus
    // that brings the editor.
    other->SetFocus();
    Grid->SetOptions(Grid->Options() + TGridOptions{goAlwaysShowEditor});
    Grid->SetFocus();
    EXPECT_TRUE(Grid->Editor()->Visible());
    EXPECT_TRUE(Grid->Editor()->Focused());
}

TEST_F(GridTest, KeysOpenTheEditorAndEscapeRestoresTheText) {
    // The grid has the focus, not an editor. The character opens one with the cell's text selected
    // and is then typed over it.
    Backend->TypeText("x");
    ASSERT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Grid->Editor()->Text(), "x") << "a typed character replaces the selected text";
    EXPECT_EQ(Grid->Cells(1, 1), "x");
    Backend->PressKey(VK_ESCAPE);
    EXPECT_EQ(Grid->Editor()->Text(), "one");
    EXPECT_EQ(Grid->Cells(1, 1), "one");
    EXPECT_TRUE(Grid->Editor()->Visible()) << "the first Escape only restores";
    // The text is back to the loaded one, so this Escape goes to the grid and closes the editor.
    Backend->PressKey(VK_ESCAPE);
    EXPECT_FALSE(Grid->EditorMode());
    Backend->PressKey(VK_RETURN);
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Grid->Editor()->SelLength(), 3) << "Enter loads the editor with the text selected";
    Backend->PressKey(VK_RETURN);
    EXPECT_FALSE(Grid->EditorMode());
    // F2 opens without a selection, whereas Enter selects all three characters.
    Backend->PressKey(VK_F2);
    EXPECT_TRUE(Grid->EditorMode());
    EXPECT_EQ(Grid->Editor()->SelLength(), 0);
    // A program's change of the edited cell shows in the editor.
    Grid->SetCells(1, 1, "new");
    EXPECT_EQ(Grid->Editor()->Text(), "new");
}

TEST_F(GridTest, BackspaceOnACellNotBeingEditedOpensTheEditorAndDeletes) {
    // The editor opens with the text selected, so one Backspace deletes all of "one" and not just
    // its last letter.
    Backend->PressKey(VK_BACK);
    ASSERT_TRUE(Grid->EditorMode());
    EXPECT_TRUE(Grid->Editor()->Focused());
    EXPECT_EQ(Grid->Editor()->Text(), "");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    Backend->TypeText("x");
    EXPECT_EQ(Grid->Cells(1, 1), "x");
    Backend->PressKey(VK_ESCAPE);
    EXPECT_EQ(Grid->Cells(1, 1), "one") << "Escape brings the text back, as after typing";

    // Under a mask the positions are cleared.
    Grid->Masks[2] = dateMask;
    Grid->SetCells(2, 1, "2019年01月04日");
    // The Escape before has restored the text, so this one closes the editor. Only then does Right
    // move the cell to 2,1 instead of the caret.
    Backend->PressKey(VK_ESCAPE);
    Backend->PressKey(VK_RIGHT);
    ASSERT_FALSE(Grid->EditorMode());
    Backend->PressKey(VK_BACK);
    // EditText shows the mask with its blanks, while the cell gets an empty text because no
    // position is filled.
    EXPECT_EQ(Grid->Editor()->EditText(), "    年  月  日");
    EXPECT_EQ(Grid->Cells(2, 1), "");
}

// The input method composes on the grid as the keyboard types on it: the first composition
// opens the current cell's editor, and the rest of it goes on there.
TEST_F(GridTest, ACompositionOnTheGridOpensTheEditorAndGoesOnInIt) {
    const TImeQuery query = Backend->ImeQuery();
    ASSERT_TRUE(query.Accepts) << "the grid offers the composition before its editor shows";
    TRect cell = Grid->CellRect(1, 1);
    const TPoint origin = Grid->ClientToScreen({0, 0});
    const TPoint surface = Form->ClientToScreen({0, 0});
    // The query answers in the form's client coordinates, so the cell is moved from the grid's
    // origin to the form's before the two are compared.
    OffsetRect(cell, origin.X - surface.X, origin.Y - surface.Y);
    EXPECT_TRUE(PtInRect(cell, {query.CaretRect.Left, query.CaretRect.Top}))
        << "the candidate window goes to the cell";

    // The first composition opens the editor and is carried over into it; the cell keeps "one"
    // until the commit.
    ASSERT_TRUE(Backend->Compose("に"));
    ASSERT_TRUE(Grid->EditorMode());
    ASSERT_TRUE(Grid->Editor()->Focused());
    EXPECT_EQ(Grid->Editor()->Composition(), "に");
    EXPECT_EQ(Grid->Cells(1, 1), "one") << "a composition is no part of the text";
    ASSERT_TRUE(Backend->Compose("にほん"));
    EXPECT_EQ(Grid->Editor()->Composition(), "にほん");
    ASSERT_TRUE(Backend->CommitComposition("日本"));
    EXPECT_EQ(Grid->Cells(1, 1), "日本") << "the commit replaces the cell's text, as typing does";
    EXPECT_EQ(Grid->Editor()->Composition(), "");
    Backend->PressKey(VK_RETURN);
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->Cells(1, 1), "日本");

    // A commit alone (a compose key) types into the cell it opens.
    Backend->PressKey(VK_RIGHT);
    // The cell held "two", and the committed text replaces it as a typed letter would.
    ASSERT_TRUE(Backend->CommitComposition("é"));
    EXPECT_EQ(Grid->Cells(2, 1), "é");

    // Under a mask, full-width digits are the date's digits.
    Backend->PressKey(VK_ESCAPE);
    // The first Escape brings back the cell's old text and the second closes the editor, so the
    // Right below moves to column 3.
    Backend->PressKey(VK_ESCAPE);
    Grid->Masks[3] = dateMask;
    Backend->PressKey(VK_RIGHT);
    ASSERT_FALSE(Grid->EditorMode());
    ASSERT_TRUE(Backend->Compose("２０１９"));
    // Eight digits fill the mask in order: four for the year, two for the month, two for the day,
    // around its fixed characters.
    ASSERT_TRUE(Backend->CommitComposition("２０１９０１０４"));
    EXPECT_EQ(Grid->Cells(3, 1), "2019年01月04日");
}

// Where no editor shows, nothing of a composition reaches a cell: the input method is either
// kept out or, when it composed already, made to forget it.
TEST_F(GridTest, ACompositionOnACellThatCannotBeEditedIsDropped) {
    // Hands the composition straight to the form's window, past the backend's own check of whether
    // input is accepted. That plays an input method that composes although it was not let in.
    const auto composeAnyway = [&](const String& Commit, const String& Preedit) {
        WindowManager().NativeImeComposition(Form->Handle(), {Commit, Preedit, 0});
    };
    // Offered tells the two kinds of refusal apart: the grid's options keep the input method out
    // beforehand, while CanEditShow is asked only once a composition arrives.
    struct TCase {
        const char* Name;
        std::function<void()> Arrange;
        bool Offered; // the input method is let in, the editor then refuses
    };
    const TCase cases[] = {
        {"goEditing off", [&] { Grid->SetOptions(Grid->Options() - TGridOptions{goEditing}); },
         false},
        {"row select", [&] { Grid->SetOptions(Grid->Options() + TGridOptions{goRowSelect}); },
         false},
        {"CanEditShow no", [&] { Grid->RefusesEditor = true; }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one grid, so the options are saved here and put back at the end of the
        // round.
        const TGridOptions options = Grid->Options();
        c.Arrange();
        EXPECT_EQ(Backend->ImeQuery().Accepts, c.Offered);
        EXPECT_EQ(Backend->Compose("に"), c.Offered);
        // Counted after the first Compose, which in the offered case may have led to a cancel of
        // its own.
        const int cancels = Backend->ImeCancelCount();
        composeAnyway(String(), "にほ");
        EXPECT_EQ(Backend->ImeCancelCount(), cancels + 1) << "the input method forgets it";
        EXPECT_EQ(Backend->ImePreedit(), "");
        composeAnyway("日本", String());
        // No editor at all is as good as a hidden one, since a refusal can come before the first
        // one is created.
        EXPECT_TRUE(Grid->Editor() == nullptr || !Grid->Editor()->Visible());
        EXPECT_EQ(Grid->Cells(1, 1), "one");
        EXPECT_TRUE(Grid->Focused());
        Grid->RefusesEditor = false;
        Grid->SetOptions(options);
        // A refused editor may leave the mode on, which would open it in the next round as soon as
        // it is allowed.
        Grid->SetEditorMode(false);
    }
}

TEST_F(GridTest, TypingGoesIntoTheCurrentCellWhileItIsOutOfView) {
    Grid->SetRowCount(30);
    Grid->SetCells(1, 1, "");
    OpenEditor();
    Backend->TypeText("ab");
    // The window shrinks until no cell but the fixed ones has room.
    Grid->SetBounds(0, 0, 40, 20);
    // An empty rectangle is how the grid reports a cell that is not in view. The editor must go on
    // taking keys even then.
    ASSERT_TRUE(IsRectEmpty(Grid->CellRect(1, 1)));
    Backend->TypeText("cd");
    // Backspace takes the "d" away, so the cell goes from "abcd" to "abc" while it can't be seen.
    Backend->PressKey(VK_BACK);
    EXPECT_EQ(Grid->Cells(1, 1), "abc");
    EXPECT_TRUE(Grid->Editor()->Focused());
    Grid->SetBounds(0, 0, 300, 150);
    // With room again, the editor is placed over its cell and still has the text typed meanwhile.
    EXPECT_EQ(Grid->Editor()->BoundsRect(), Grid->CellRect(1, 1));
    EXPECT_EQ(Grid->Editor()->Text(), "abc");

    // Scrolled away (the scroll bar), the first key brings the cell back into view.
    Grid->SetTopRow(10);
    ASSERT_TRUE(IsRectEmpty(Grid->CellRect(1, 1)));
    Backend->TypeText("e");
    // Row 1 shows only when it is the top row, so typing has to scroll all the way back from 10.
    EXPECT_EQ(Grid->TopRow(), 1);
    EXPECT_EQ(Grid->Cells(1, 1), "abce");
    EXPECT_EQ(Grid->Editor()->BoundsRect(), Grid->CellRect(1, 1));

    // A move key moves from the cell that holds the editor.
    Grid->SetTopRow(10);
    // The move counts from the edited cell 1,1, not from the rows in view, so it ends at 1,2 and
    // the view follows.
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(Grid->At(), "1,2");
    EXPECT_FALSE(IsRectEmpty(Grid->CellRect(1, 2)));
    Backend->TypeText("f");
    EXPECT_EQ(Grid->Cells(1, 1), "abce");
    EXPECT_EQ(Grid->Cells(1, 2), "f");
}

TEST_F(GridTest, TheWheelMovesTheCurrentRowByOneANotch) {
    Grid->SetRowCount(30);
    // Delta is what the wheel reports, 120 to a notch, and Row the row expected after it. The
    // steps build on each other from row 1: one notch down gives 2, three more give 5. The first
    // -60 changes nothing, and the second completes the notch. Five notches up from row 5 stop at
    // 1, and forty down stop at 29.
    struct Step {
        int Delta;
        int Row;
    };
    // Away from the user is up; half notches add up; the first and last rows stop it.
    const Step steps[] = {{-120, 2}, {-360, 5}, {120, 4}, {-60, 4},
                          {-60, 5},  {600, 1},  {120, 1}, {-120 * 40, 29}};
    for (const Step& s : steps) {
        Backend->Wheel(CellCenter(1, 1), s.Delta);
        EXPECT_EQ(Grid->Row(), s.Row) << s.Delta;
        EXPECT_FALSE(IsRectEmpty(Grid->CellRect(1, Grid->Row()))) << "the view follows";
    }
    // Over an open editor the wheel moves on from its cell, which keeps what was typed.
    Grid->SetRow(1);
    Grid->SetCells(1, 1, "");
    OpenEditor();
    Backend->TypeText("z");
    // The pointer is over the editor here, not over the grid itself; the typed text stays in 1,1
    // while the row moves on.
    Backend->Wheel(CellCenter(1, 1), -120);
    EXPECT_EQ(Grid->At(), "1,2");
    EXPECT_EQ(Grid->Cells(1, 1), "z");
}

TEST_F(GridTest, ARightClickOnAnotherCellLeavesTheEditorAsItIs) {
    OpenEditor();
    Backend->TypeText("ab");
    // A left press would close the editor and move to 2,2. The right button must do neither, nor
    // change the caret behind the five characters.
    Backend->Click(CellCenter(2, 2), mbRight);
    EXPECT_EQ(Grid->At(), "1,1");
    EXPECT_TRUE(Grid->Editor()->Focused());
    EXPECT_EQ(Grid->Editor()->Text(), "oneab");
    EXPECT_EQ(Grid->Editor()->SelLength(), 0) << "nothing selected";
    EXPECT_EQ(Grid->Editor()->SelStart(), 5);
}

TEST_F(GridTest, TheEditorsContextMenuEditsTheCell) {
    OpenEditor();
    const TPoint inEditor = Grid->Editor()->ClientToScreen({5, 5});
    // Running a command closes the menu, so it is opened again before every command. The selection
    // made by the first one has to last until the second one cuts it.
    Backend->Click(inEditor, mbRight);
    TEditContextMenu* menu = Grid->Editor()->ContextMenu();
    ASSERT_TRUE(menu && menu->IsOpen());
    EXPECT_EQ(Grid->At(), "1,1");
    // While the menu is open, a letter picks a command instead of being typed: A selects the text
    // here and T cuts it below.
    Backend->PressKey('A');
    EXPECT_EQ(Grid->Editor()->SelLength(), 3);
    Backend->Click(inEditor, mbRight);
    Backend->PressKey('T');
    EXPECT_EQ(Backend->ClipboardText(), "one");
    EXPECT_EQ(Grid->Cells(1, 1), "") << "the cut reaches the cell";
    Backend->Click(inEditor, mbRight);
    Backend->PressKey(VK_DOWN);
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(Grid->Cells(1, 1), "one") << "Undo, the first enabled command";
    EXPECT_EQ(Grid->At(), "1,1") << "the menu's keys do not move the cell";
}

TEST_F(GridTest, PartlyFilledMaskedValueIsNotLeftByTheUser) {
    Grid->Masks[1] = dateMask;
    Grid->Masks[2] = dateMask;
    Grid->SetCells(1, 1, "2019年01月04日");
    OpenEditor();
    // Typing then replaces the full date, which leaves the month and the day open.
    Grid->Editor()->SelectAll();
    Backend->TypeText("2020");
    EXPECT_EQ(Grid->Editor()->Text(), "2020年  月  日");
    // Taken before the attempts, so that the total of three below means one beep for each refused
    // try.
    const int beeps = Backend->BeepCount();
    struct Attempt {
        const char* Name;
        std::function<void()> Do;
    };
    // Three ways for the user to leave the cell: a press on another cell, a move key and Enter.
    // None may get through while positions are open.
    const Attempt attempts[] = {
        {"press", [&] { Backend->Click(CellCenter(2, 2)); }},
        {"arrow", [&] { Backend->PressKey(VK_DOWN); }},
        {"enter", [&] { Backend->PressKey(VK_RETURN); }},
    };
    for (const Attempt& attempt : attempts) {
        Log.clear();
        attempt.Do();
        EXPECT_EQ(Grid->At(), "1,1") << attempt.Name;
        EXPECT_TRUE(Grid->Editor()->Visible()) << attempt.Name;
        EXPECT_TRUE(Grid->Editor()->Focused()) << attempt.Name;
        EXPECT_EQ(Grid->Editor()->Text(), "2020年  月  日") << attempt.Name;
        EXPECT_EQ(Grid->EditMessage(), SIncompleteValue) << attempt.Name;
        // An empty log means the refusal came first: SelectCell was not asked and the editor did
        // not lose the focus, not even briefly.
        EXPECT_TRUE(Log.empty()) << attempt.Name << ": " << (Log.empty() ? "" : Log[0]);
    }
    EXPECT_EQ(Backend->BeepCount(), beeps + 3);
    // The message goes with the next key; Escape brings back the text of before.
    Backend->PressKey(VK_ESCAPE);
    EXPECT_EQ(Grid->EditMessage(), "");
    EXPECT_EQ(Grid->Editor()->Text(), "2019年01月04日");
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    // The restored date is complete, so the same key that was refused before now leaves the cell.
    Backend->PressKey(VK_DOWN);
    EXPECT_EQ(Grid->At(), "1,2");

    // A blank editor commits the empty text.
    Grid->SetCol(2);
    OpenEditor();
    // Nothing is filled in, which is no partial value, so Enter may leave with an empty cell.
    EXPECT_EQ(Grid->Editor()->Text(), "    年  月  日");
    Backend->PressKey(VK_RETURN);
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->Cells(2, 2), "");

    // The program is never held back: the text stays as it is. (Typing into a blank mask
    // starts at its first position, wherever the caret is.)
    OpenEditor();
    // The blank mask is eleven characters long: four, two and two blanks with three fixed
    // characters. The caret is at its end, yet the typing below goes into the year.
    EXPECT_EQ(Grid->Editor()->SelStart(), 11);
    Backend->TypeText("19");
    // The program's own call skips the question that holds the user back, so the partial date is
    // stored as it stands.
    Grid->SetEditorMode(false);
    EXPECT_FALSE(Grid->Editor()->Visible());
    EXPECT_EQ(Grid->Cells(2, 2), "19  年  月  日");
}

TEST_F(GridTest, PartlyFilledValueStaysWhenTheFocusLeavesTheWindowOrTheFormCloses) {
    Grid->Masks[1] = dateMask;
    OpenEditor();
    Backend->TypeText("20");
    // Another window of the program (a popup) takes the focus: nothing holds it back.
    auto* popup = new TForm(Application);
    popup->SetBounds(600, 100, 100, 100);
    popup->Show();
    Pump();
    // The value is partial at this point. Losing the focus to another window must not hold the
    // user or show the message, but the cell keeps the text.
    popup->SetFocus();
    EXPECT_FALSE(Grid->Editor()->Focused());
    EXPECT_EQ(Grid->EditMessage(), "");
    EXPECT_EQ(Grid->Cells(1, 1), "20  年  月  日");
    popup->Close();
    Pump();
    Grid->SetFocus();
    Grid->Editor()->SetFocus();
    ASSERT_TRUE(Grid->Editor()->Focused());
    // Taken just before closing, so that the last check proves the form closes without a beep as
    // well as without a message.
    const int beeps = Backend->BeepCount();
    Form->Close();
    Pump();
    EXPECT_FALSE(Form->Visible()) << "the form closes";
    EXPECT_EQ(Grid->Cells(1, 1), "20  年  月  日");
    EXPECT_EQ(Grid->EditMessage(), "");
    EXPECT_EQ(Backend->BeepCount(), beeps);
}

TEST_F(GridTest, MouseDragSelectsARangeWithoutEditing) {
    // Leaves out goEditing, so a press starts a selection and does not open an editor.
    Grid->SetOptions(TGridOptions{goRangeSelect, goVertLine, goHorzLine});
    Backend->MouseDown(CellCenter(1, 1));
    // The shift state says the left button is held; without it the move would not be a drag.
    Backend->MouseMove(CellCenter(2, 2), {ssLeft});
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 2, 2}));
    Backend->MouseUp(CellCenter(2, 2));
    EXPECT_EQ(Grid->At(), "1,1") << "the current cell stays where the drag began";
    EXPECT_EQ(Grid->GridClicks, 1);
    // Shift and a press extend the range from 1,1, the cell where the drag began, to 3,3.
    Backend->Click(CellCenter(3, 3), mbLeft, {ssShift});
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 3, 3}));
    // Highlighted: the selected cells but the focused one.
    const auto& ops = Backend->Paint(Form->Handle());
    const TPoint o = Grid->ClientToScreen({0, 0});
    const TPoint f = Form->ClientToScreen({0, 0});
    // Looks for a fill of exactly the cell's rectangle. Paint operations are in the form's
    // coordinates, so the cell is shifted by the distance between the two origins first.
    auto filledWith = [&](int ACol, int ARow, TColor Color) {
        TRect cell = Grid->CellRect(ACol, ARow);
        OffsetRect(cell, o.X - f.X, o.Y - f.Y);
        return std::any_of(ops.begin(), ops.end(), [&](const TPaintOp& op) {
            return op.Kind == poFillRect && op.Rect == cell && op.Color == ColorToRGB(Color);
        });
    };
    EXPECT_TRUE(filledWith(2, 1, clHighlight));
    EXPECT_TRUE(filledWith(3, 3, clHighlight));
    // The current cell keeps the window colour although it lies in the range, because
    // goDrawFocusSelected is not set.
    EXPECT_TRUE(filledWith(1, 1, clWindow));
}

TEST_F(GridTest, TheCornerBetweenTheScrollBarsIsPlainWhateverCellIsCutOffUnderIt) {
    Grid->SetCol(1);
    Grid->SetRow(2);
    Grid->SetCells(1, 2, "under the corner");
    // Small enough for both bars, with the current cell (1, 2) reaching under both.
    Grid->SetBounds(0, 0, 140, 80);
    ASSERT_TRUE(Grid->VertScrollBarVisible());
    ASSERT_TRUE(Grid->HorzScrollBarVisible());
    const TRect cells = Grid->CellsRect();
    const TRect client = Grid->ClientRect();
    // The cells end where the scroll bars begin, so what lies between their lower right end and
    // the client's is the square that belongs to neither bar.
    TRect corner{cells.Right, cells.Bottom, client.Right, client.Bottom};
    const TPoint o = Grid->ClientToScreen({0, 0});
    const TPoint f = Form->ClientToScreen({0, 0});
    OffsetRect(corner, o.X - f.X, o.Y - f.Y);
    const auto& ops = Backend->Paint(Form->Handle());
    // What was painted last is what stays visible, so the last operation that touches the corner
    // decides.
    const TPaintOp* last = nullptr;
    int touching = 0;
    for (const TPaintOp& op : ops) {
        TRect common;
        if ((op.Kind == poFillRect || op.Kind == poText) &&
            IntersectRect(common, op.Rect, corner)) {
            last = &op;
            ++touching;
        }
    }
    ASSERT_NE(last, nullptr);
    // Without this the test could pass with no cell reaching the corner at all.
    EXPECT_GT(touching, 1) << "the cut-off cell did draw there first";
    EXPECT_EQ(last->Kind, poFillRect);
    EXPECT_EQ(last->Rect, corner);
    EXPECT_EQ(last->Color, ColorToRGB(clBtnFace));
}

TEST_F(GridTest, NavigationAndScrollingKeepTheCurrentCellInView) {
    // Replaces the options without goEditing, so the keys below move through the grid and open no
    // editor.
    Grid->SetOptions(TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine});
    Grid->SetColCount(10);
    Grid->SetRowCount(30);
    ASSERT_TRUE(Grid->VertScrollBarVisible());
    ASSERT_TRUE(Grid->HorzScrollBarVisible());
    const int visibleRows = Grid->VisibleRowCount();
    for (int i = 0; i < visibleRows + 2; ++i)
        Backend->PressKey(VK_DOWN);
    EXPECT_EQ(Grid->Row(), visibleRows + 3);
    // The last row in view is the current one, visibleRows + 3. With visibleRows rows shown, the
    // first of them is row 4.
    EXPECT_EQ(Grid->TopRow(), 4);
    EXPECT_FALSE(IsRectEmpty(Grid->CellRect(1, Grid->Row())));
    EXPECT_TRUE(IsRectEmpty(Grid->CellRect(1, 1))) << "scrolled out";
    int col = -1;
    int row = -1;
    const TRect first = Grid->CellRect(1, 4);
    Grid->MouseToCell(first.Left + 1, first.Top + 1, col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 4);
    Grid->MouseToCell(2, 2, col, row);
    EXPECT_EQ(row, 0) << "the fixed row stays";
    Backend->PressKey(VK_NEXT);
    // Page Down moves by the number of rows in view, from visibleRows + 3.
    EXPECT_EQ(Grid->Row(), 2 * visibleRows + 3);
    Backend->PressKey(VK_END, {ssCtrl});
    EXPECT_EQ(Grid->At(), "9,29");
    EXPECT_FALSE(IsRectEmpty(Grid->CellRect(9, 29)));
    Backend->PressKey(VK_HOME, {ssCtrl});
    EXPECT_EQ(Grid->At(), "1,1");
    EXPECT_EQ(Grid->TopRow(), 1);
    EXPECT_EQ(Grid->LeftCol(), 1);
    Grid->SetTopRow(4);
    // A press on the lower arrow of the vertical bar scrolls one row.
    const TRect cells = Grid->CellsRect();
    // Three pixels right of the cells is inside the bar, and three above their lower edge is on
    // its lower arrow.
    Backend->Click(Grid->ClientToScreen({cells.Right + 3, cells.Bottom - 3}));
    EXPECT_EQ(Grid->TopRow(), 5);
    EXPECT_EQ(Grid->At(), "1,1");
    // The thumb of the vertical bar follows a drag, and stops at the release.
    Grid->SetTopRow(1);
    // The arrows are as high as the bar is wide, but at most half its height; the track is what
    // remains between them.
    const int arrow = std::min(Grid->ClientRect().Right - cells.Right, cells.Height() / 2);
    const int track = cells.Height() - 2 * arrow;
    const int barX = cells.Right + 3;
    // At the first row the thumb stands right below the upper arrow, so this press catches it.
    Backend->MouseDown(Grid->ClientToScreen({barX, arrow + 2}));
    Backend->MouseMove(Grid->ClientToScreen({barX, arrow + 2 + track / 2}), {ssLeft});
    // There are 29 scrollable rows, and the division rounds to the nearest. With a track of 100
    // pixels, a drag of 50 gives (50 * 29 + 50) / 100 = 15 rows, so the top row is 16.
    EXPECT_EQ(Grid->TopRow(), 1 + (track / 2 * 29 + track / 2) / track) << "half the rows down";
    Backend->MouseMove(Grid->ClientToScreen({barX, 0}), {ssLeft});
    EXPECT_EQ(Grid->TopRow(), 1);
    Backend->MouseMove(Grid->ClientToScreen({barX, cells.Bottom + 40}), {ssLeft});
    // The top row stops where the last row is just in view: with five rows visible it would be 25,
    // which shows rows 25 to 29.
    EXPECT_EQ(Grid->TopRow(), 30 - Grid->VisibleRowCount()) << "no further than the last rows";
    Backend->MouseUp(Grid->ClientToScreen({barX, cells.Bottom + 40}));
    // After the release a move over the bar must not scroll any more.
    Backend->MouseMove(Grid->ClientToScreen({barX, arrow + 2}));
    EXPECT_EQ(Grid->TopRow(), 30 - Grid->VisibleRowCount());
    EXPECT_EQ(Grid->At(), "1,1") << "scrolling leaves the current cell";
    // Shift extends the selection with goRangeSelect.
    Grid->SetOptions(Grid->Options() + TGridOptions{goRangeSelect});
    Grid->SetTopRow(1);
    Backend->PressKey(VK_DOWN, {ssShift});
    Backend->PressKey(VK_RIGHT, {ssShift});
    EXPECT_EQ(Grid->Selection(), (TGridRect{1, 1, 2, 2}));
}

// A grid made small scrolls both ways; made big again, with room for every cell, it shows them
// all from the first column and row on. The bars' room depends on each other and on the
// scroll position, so one axis coming back can give the other the room it needs.
TEST_F(GridTest, GrowingTheGridAgainBringsBackEveryCellThatFits) {
    Grid->SetColCount(3);
    Grid->SetRowCount(4);
    // Room for one fixed and two other columns, each with its line; tall does the same for one
    // fixed and three other rows.
    const int wide = Grid->ColWidths(0) + 2 * Grid->ColWidths(1) + 3 * Grid->GridLineWidth();
    const int tall = Grid->RowHeights(0) + 3 * Grid->RowHeights(1) + 4 * Grid->GridLineWidth();
    for (const TPoint small :
         {TPoint{wide / 2, tall / 2}, TPoint{wide / 2, tall + 40}, TPoint{wide + 40, tall / 2}}) {
        Grid->SetBounds(0, 0, small.X, small.Y);
        // Goes to the last cell, which scrolls in the directions that lack room. The assertion
        // below makes sure there is something to bring back.
        Backend->PressKey(VK_END, {ssCtrl});
        ASSERT_TRUE(Grid->LeftCol() > 1 || Grid->TopRow() > 1) << small.X << "x" << small.Y;
        // Eight pixels more than the cells need, so neither bar has a reason to stay.
        Grid->SetBounds(0, 0, wide + 8, tall + 8);
        EXPECT_EQ(Grid->LeftCol(), 1) << "from " << small.X << "x" << small.Y;
        EXPECT_EQ(Grid->TopRow(), 1) << "from " << small.X << "x" << small.Y;
        EXPECT_FALSE(Grid->VertScrollBarVisible());
        EXPECT_FALSE(Grid->HorzScrollBarVisible());
        EXPECT_EQ(Grid->At(), "2,3") << "the current cell stays";
        // The next size starts from the first cell again.
        Backend->PressKey(VK_HOME, {ssCtrl});
    }
}

TEST_F(GridTest, SizesAndTheirLimits) {
    Grid->SetRowHeightList({24, 25, 24, 24});
    EXPECT_EQ(Grid->RowHeights(1), 25);
    Grid->SetDefaultRowHeight(24);
    EXPECT_EQ(Grid->RowHeights(1), 24) << "the default discards the individual heights";
    Grid->SetColWidths(0, 10);
    // Ten pixels for the fixed column and one for its line.
    EXPECT_EQ(Grid->CellRect(1, 1).Left, 11);
    // At least one column has to remain that is not fixed, so four out of four is refused.
    EXPECT_THROW(Grid->SetFixedCols(4), EInvalidGridOperation);
    EXPECT_THROW(Grid->SetCells(4, 0, "x"), EInvalidGridOperation);
    // Reading outside the grid answers an empty text, while the write above throws.
    EXPECT_EQ(Grid->Cells(40, 40), "");
    Grid->SetColCount(2);
    EXPECT_EQ(Grid->Cells(2, 1), "") << "cells outside the grid are gone";
    // Growing again does not bring back the text that shrinking dropped.
    Grid->SetColCount(4);
    EXPECT_EQ(Grid->Cells(2, 1), "");
}

TEST_F(GridTest, ColsAndRowsAreTheCellsOfALine) {
    TStrings* col = Grid->Cols(1);
    TStrings* row = Grid->Rows(1);
    EXPECT_EQ(col->Count(), 4);
    // Row 1 is an empty cell, "one", "two" and an empty cell; an empty item is written as a pair
    // of quotes.
    EXPECT_EQ(row->CommaText(), "\"\",one,two,\"\"");
    EXPECT_EQ(Grid->Cols(1), col) << "the grid keeps its views";
    col->Put(2, "three");
    EXPECT_EQ(Grid->Cells(1, 2), "three");
    // Add does not lengthen the line but fills its first free cell and answers that index. Row 0
    // is free here, as rows 1 and 2 hold "one" and "three".
    EXPECT_EQ(col->Add("four"), 0) << "the first empty cell";
    EXPECT_EQ(Grid->Cells(1, 0), "four");
    // Adding an empty text takes cell 3 all the same, so the next Add finds no free cell and
    // answers -1.
    EXPECT_EQ(col->Add(""), 3);
    EXPECT_EQ(col->Add("five"), -1) << "no empty cell left";
    // The number of cells belongs to the grid, so a line refuses to insert or delete one.
    EXPECT_THROW(col->Insert(0, "x"), EInvalidGridOperation);
    EXPECT_THROW(col->Delete(0), EInvalidGridOperation);
    // An index past the end of a line is a list error, while asking for a line outside the grid is
    // a grid error.
    EXPECT_THROW(col->Get(4), EListError);
    EXPECT_THROW(Grid->Rows(4), EInvalidGridOperation);

    // Setting a line writes its first cells and leaves the others.
    TStringList values;
    values.SetCommaText("a,b");
    Grid->SetRows(2, &values);
    EXPECT_EQ(Grid->Rows(2)->CommaText(), "a,b,\"\",\"\"");
    Grid->Rows(1)->Clear();
    EXPECT_EQ(Grid->Cells(2, 1), "");
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Grid->Cells(1, 2), "b") << "another row keeps its cells";

    // The edited cell shows what a line writes.
    Grid->SetRow(2);
    Grid->SetEditorMode(true);
    // The current cell is 1,2, so item 2 of column 1 is the text being edited.
    Grid->Cols(1)->Put(2, "typed");
    EXPECT_EQ(Grid->Editor()->Text(), "typed");
    // The line follows the grid's size.
    Grid->SetRowCount(6);
    // The same view as at the start of the test: it reads the count from the grid and does not
    // keep its own.
    EXPECT_EQ(col->Count(), 6);
}

TEST_F(GridTest, RowHeightsAreStreamedAfterTheCounts) {
    Grid->SetName("Grid1");
    Grid->SetRowHeights(1, 30);
    const String text = WriteComponentText(Grid);
    EXPECT_NE(text.find("RowHeights = (24 30 24 24)"), String::npos) << text;
    // Properties are read in the order they are written. The count has to come first, so that the
    // rows exist when their heights arrive.
    EXPECT_LT(text.find("RowCount"), text.find("RowHeights"));
    TLog log;
    auto* copy = new TRecordingGrid(Form, log);
    ReadComponentText(
        "object Grid2: TRecordingGrid\n  RowCount = 4\n  RowHeights = (24 30 24 24)\nend\n", copy);
    EXPECT_EQ(copy->RowHeights(1), 30);
}

TEST_F(GridTest, PaintsFixedCellsTextSelectionAndFocus) {
    Grid->SetCells(2, 0, "head");
    const auto& ops = Backend->Paint(Form->Handle());
    const TRect fixed = Grid->CellRect(2, 0);
    const TPoint o = Grid->ClientToScreen({0, 0});
    const TPoint f = Form->ClientToScreen({0, 0});
    const int dx = o.X - f.X;
    const int dy = o.Y - f.Y;
    bool face = false;
    bool head = false;
    TRect one;
    int frameParts = 0;
    // Starts inside out, so the first part found sets all four edges and the later ones widen
    // them.
    TRect frame{10000, 10000, -1, -1};
    const TRect focus = Grid->CellRect(1, 1);
    for (const TPaintOp& op : ops) {
        TRect r = op.Rect;
        OffsetRect(r, -dx, -dy);
        if (op.Kind == poFillRect && r == fixed && op.Color == ColorToRGB(clBtnFace))
            face = true;
        // The text starts two pixels in from the cell's left and top edges.
        if (op.Kind == poText && op.Text == "head")
            head = r.Left == fixed.Left + 2 && r.Top == fixed.Top + 2;
        if (op.Kind == poText && op.Text == "one")
            one = r;
        // No range is selected, so a highlight fill that begins in the current cell is taken as a
        // part of its focus frame. The frame may be painted in several strips, whose union is
        // compared with the cell.
        if (op.Kind == poFillRect && op.Color == ColorToRGB(clHighlight) &&
            PtInRect(focus, r.TopLeft())) {
            ++frameParts;
            frame = {std::min(frame.Left, r.Left), std::min(frame.Top, r.Top),
                     std::max(frame.Right, r.Right), std::max(frame.Bottom, r.Bottom)};
        }
    }
    EXPECT_TRUE(face);
    EXPECT_TRUE(head);
    ASSERT_FALSE(IsRectEmpty(one));
    EXPECT_GT(frameParts, 0) << "the focus frame of the current cell";
    // The frame on the cell's edge, clear of the text inside it.
    EXPECT_EQ(frame, focus);
    EXPECT_GE(one.Left - frame.Left, FocusFrameWidth);
    EXPECT_GE(one.Top - frame.Top, FocusFrameWidth);
}

// A drawing handler that fails: the paint pass ends with it, the grid's canvas does not stay
// locked on the context of that pass.
class TFailingDraw : public TObject {
public:
    // Counts the cells the grid tried to draw; one call means the pass ended at the first failure.
    int Calls = 0;
    void DrawCell(TObject*, int, int, const TRect&, TGridDrawState) {
        ++Calls;
        throw Exception("drawing failed");
    }
};

TEST_F(GridTest, AFailingOnDrawCellLeavesTheCanvasFree) {
    TFailingDraw failing;
    Grid->OnDrawCell = TDrawCellEvent(&failing, &TFailingDraw::DrawCell);
    // Whether the backend passes the exception on or handles it is left open; the state afterwards
    // is what counts.
    try {
        Backend->Paint(Form->Handle());
    } catch (const Exception&) {
    }
    ASSERT_EQ(failing.Calls, 1);
    EXPECT_EQ(Grid->Canvas()->LockCount(), 0);
    EXPECT_FALSE(Grid->Canvas()->HandleAllocated()) << "no context of a finished paint";
    // The handler belongs to a local object, so it is taken off before the test ends; the next
    // paint also needs the grid's own drawing.
    Grid->OnDrawCell = {};
    bool one = false;
    for (const TPaintOp& op : Backend->Paint(Form->Handle()))
        one |= op.Kind == poText && op.Text == "one";
    EXPECT_TRUE(one) << "the next paint draws again";
}

class PickListTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        // Column 1 gets a list, column 2 an ellipsis button and column 3 stays plain. The list
        // holds "one", the text of cell 1,1, as its last item.
        Grid->Styles[1] = esPickList;
        Grid->Styles[2] = esEllipsis;
        Grid->ListItems = {"apple", "banana", "cherry", "one"};
    }
    // The editor has to exist already, so open it before asking for its list.
    TCustomListBox* List() const { return Grid->Editor()->PickList(); }
    TPoint ItemCenter(int Index) const {
        const TRect r = List()->ItemRect(Index);
        return List()->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
};

TEST_F(PickListTest, DropDownGeometry) {
    OpenEditor();
    TInplaceEditList* editor = Grid->Editor();
    EXPECT_EQ(editor->ButtonWidth(), GetSystemMetrics(SM_CXVSCROLL));
    TRect r;
    SendMessage(editor->Handle(), EM_GETRECT, 0, TEMRect::Param(&r));
    // The text ends before the button, with the same two pixels of margin as without one.
    EXPECT_EQ(r.Right, editor->Width() - 2 - editor->ButtonWidth());
    editor->SetDropDownRows(3);
    Backend->PressKey(VK_DOWN, {ssAlt});
    ASSERT_TRUE(editor->ListVisible());
    TCustomListBox* list = List();
    EXPECT_TRUE(list->Visible());
    // Three rows of items, plus four pixels for the list's border.
    EXPECT_EQ(list->Height(), 3 * list->ItemHeight() + 4);
    EXPECT_EQ(list->Width(), editor->Width());
    EXPECT_EQ(list->ItemIndex(), 3) << "the item equal to the text";
    EXPECT_EQ(list->Color(), editor->Color());
    const TPoint below = editor->ClientToScreen({0, editor->Height()});
    EXPECT_EQ(list->Left(), below.X);
    EXPECT_EQ(list->Top(), below.Y);
    EXPECT_TRUE(editor->Focused()) << "the list takes neither focus nor activation";
    EXPECT_EQ(GetActiveWindow(), Form->Handle());
    // With the list open, Escape closes just the list and leaves the editor and its text alone.
    Backend->PressKey(VK_ESCAPE);
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "one");
    // Fewer items than rows: the list is as high as its items. Asked once per load.
    editor->SetDropDownRows(10);
    Backend->PressKey(VK_UP, {ssAlt});
    EXPECT_EQ(list->Height(), 4 * list->ItemHeight() + 4);
    // The list has been opened twice but filled once, since the editor was not loaded in between.
    EXPECT_EQ(Grid->ListRequests, 1);
    Backend->PressKey(VK_UP, {ssAlt});
    // Near the bottom of the screen the list opens above the editor.
    Grid->SetEditorMode(false);
    // Leaves 120 pixels from the top of the form to the bottom of the screen, too few for the list
    // below the editor.
    Form->SetTop(GetSystemMetrics(SM_CYSCREEN) - 120);
    OpenEditor();
    Backend->PressKey(VK_DOWN, {ssAlt});
    EXPECT_EQ(Grid->ListRequests, 2) << "a new load asks again";
    EXPECT_EQ(list->Items()->Count(), 4)
        << "the handler fills the list anew, not after the old items";
    // The lower edge of the list meets the upper edge of the editor, so the cell stays uncovered.
    EXPECT_EQ(list->Top() + list->Height(), editor->ClientToScreen({0, 0}).Y);
}

TEST_F(PickListTest, TheButtonLooksPressedWhileItsListIsOpen) {
    OpenEditor();
    TInplaceEditList* editor = Grid->Editor();
    // The colour of the button's top edge: light when raised, shadow when pressed.
    auto topEdge = [&]() -> TColorRef {
        // Moved from the editor's coordinates to the form's, in which the paint operations come.
        TRect r = editor->ButtonRect();
        const TPoint e = editor->ClientToScreen({0, 0});
        const TPoint f = Form->ClientToScreen({0, 0});
        OffsetRect(r, e.X - f.X, e.Y - f.Y);
        TColorRef color = 0;
        // The edge is a fill one pixel high along the button's top. If several match, the last one
        // painted gives the colour that is seen.
        for (const TPaintOp& op : Backend->Paint(Form->Handle()))
            if (op.Kind == poFillRect && op.Rect == TRect{r.Left, r.Top, r.Right, r.Top + 1})
                color = op.Color;
        return color;
    };
    EXPECT_EQ(topEdge(), ColorToRGB(cl3DLight));
    Backend->MouseDown(ButtonCenter());
    EXPECT_EQ(topEdge(), ColorToRGB(clBtnShadow));
    Backend->MouseUp(ButtonCenter());
    ASSERT_TRUE(editor->ListVisible());
    EXPECT_EQ(topEdge(), ColorToRGB(clBtnShadow)) << "down while the list is open";
    Backend->PressKey(VK_ESCAPE);
    EXPECT_EQ(topEdge(), ColorToRGB(cl3DLight));
}

TEST_F(PickListTest, AcceptAndCancel) {
    OpenEditor();
    TInplaceEditList* editor = Grid->Editor();
    // The button opens the list; a click on an item takes it into the editor and the cell.
    Backend->Click(ButtonCenter());
    ASSERT_TRUE(editor->ListVisible());
    EXPECT_TRUE(editor->Pressed() || editor->ListVisible());
    // A press and a release on item 1 take "banana"; the cell follows as it does with typed text.
    Backend->Click(ItemCenter(1));
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "banana");
    EXPECT_EQ(Grid->Cells(1, 1), "banana");
    // Keys select in the open list; Enter accepts, Escape cancels.
    Backend->PressKey(VK_DOWN, {ssAlt});
    Backend->PressKey(VK_DOWN);
    // The list opened at "banana", item 1, so Down moves to item 2. The editor changes only when
    // Enter accepts.
    EXPECT_EQ(List()->ItemIndex(), 2);
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(editor->Text(), "cherry");
    Backend->PressKey(VK_DOWN, {ssAlt});
    // Moves the selection off "cherry", so the unchanged text shows that Escape took nothing.
    Backend->PressKey(VK_UP);
    Backend->PressKey(VK_ESCAPE);
    EXPECT_EQ(editor->Text(), "cherry");
    // Typed letters select in the open list, by the items' beginnings.
    Backend->PressKey(VK_DOWN, {ssAlt});
    Backend->TypeText("a");
    EXPECT_EQ(List()->ItemIndex(), 0);
    EXPECT_EQ(editor->Text(), "cherry") << "the editor waits for the list to close";
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(editor->Text(), "apple");
    Backend->PressKey(VK_DOWN, {ssAlt});
    // The list was closed and opened again, so this letter starts a new search and does not extend
    // the "a".
    Backend->TypeText("c");
    Backend->PressKey(VK_RETURN);
    EXPECT_EQ(editor->Text(), "cherry");
    // A second press on the button closes without taking anything.
    Backend->Click(ButtonCenter());
    // Selects another item first; otherwise closing without taking anything would look the same as
    // taking "cherry".
    Backend->PressKey(VK_UP);
    ASSERT_TRUE(editor->ListVisible());
    Backend->Click(ButtonCenter());
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "cherry");
    // A press elsewhere closes it too, and goes no further.
    Backend->Click(ButtonCenter());
    ASSERT_TRUE(editor->ListVisible());
    Log.clear();
    // The press is used up by closing the list, so the cell beneath it does not become current.
    Backend->Click(CellCenter(2, 2));
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(Grid->At(), "1,1");
    EXPECT_EQ(editor->Text(), "cherry");
    // A drag from the button into the list and a release on an item accepts it.
    Backend->MouseDown(ButtonCenter());
    // The button stays held from the press to the release, so one gesture opens the list and picks
    // from it.
    Backend->MouseMove(ItemCenter(0), {ssLeft});
    Backend->MouseUp(ItemCenter(0));
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "apple");
    // Dragged on past the list and released outside it: nothing is taken.
    Backend->MouseDown(ButtonCenter());
    Backend->MouseMove(ItemCenter(2), {ssLeft});
    // The pointer has passed over item 2, which must not count as a choice once it is released
    // outside.
    Backend->MouseMove(CellCenter(3, 3), {ssLeft});
    Backend->MouseUp(CellCenter(3, 3));
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "apple");
    EXPECT_EQ(Grid->At(), "1,1");
}

TEST_F(PickListTest, TheOpenListsThumbDragsWithoutClosingTheListOrTakingAnItem) {
    Grid->ListItems = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    OpenEditor();
    TInplaceEditList* editor = Grid->Editor();
    // Four rows for ten items, so the list needs its scroll bar.
    editor->SetDropDownRows(4);
    Backend->Click(ButtonCenter());
    ASSERT_TRUE(editor->ListVisible());
    TCustomListBox* list = List();
    ASSERT_TRUE(list->ScrollBarVisible());
    // The bar begins where the items end, so half its width further on is its middle.
    const int barX = list->ItemsRect().Right + list->ScrollBarWidth() / 2;
    const TRect items = list->ItemsRect();
    // The thumb starts below the upper arrow; dragged to below the list, it shows the last items.
    const int arrow = std::min(list->ScrollBarWidth(), items.Height() / 2);
    Backend->MouseDown(list->ClientToScreen({barX, items.Top + arrow + 2}));
    Backend->MouseMove(list->ClientToScreen({barX, items.Bottom + 40}), {ssLeft});
    Backend->MouseUp(list->ClientToScreen({barX, items.Bottom + 40}));
    // Ten items less the ones in view: the last item is at the bottom and the list can't scroll
    // further. That puts item 9 in view for the click below.
    EXPECT_EQ(list->TopIndex(), 10 - list->VisibleCount());
    EXPECT_TRUE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "one") << "the cell's text, nothing taken";
    Backend->Click(ItemCenter(9));
    EXPECT_FALSE(editor->ListVisible());
    EXPECT_EQ(editor->Text(), "j");
}

TEST_F(PickListTest, EllipsisButtonAndCtrlEnterRaiseTheEventWithTheGrid) {
    Grid->SetCol(2);
    OpenEditor();
    TInplaceEditList* editor = Grid->Editor();
    EXPECT_EQ(editor->EditStyle(), esEllipsis);
    Backend->Click(ButtonCenter());
    EXPECT_EQ(Grid->Clicks, 1);
    // The handler gets the grid as the sender, not the editor whose button was pressed.
    EXPECT_EQ(Grid->ClickSender, Grid);
    EXPECT_FALSE(editor->ListVisible());
    // A press on the button released elsewhere is no click.
    Backend->MouseDown(ButtonCenter());
    // The release has to come on the button too, so the count stays at one.
    Backend->MouseUp(CellCenter(3, 3));
    EXPECT_EQ(Grid->Clicks, 1);
    Backend->PressKey(VK_RETURN, {ssCtrl});
    EXPECT_EQ(Grid->Clicks, 2);
    EXPECT_TRUE(Grid->EditorMode()) << "Ctrl+Enter does not close the editor";
    // A plain cell has no button.
    Grid->SetCol(3);
    // The same editor is loaded for the new column and loses its button with the style.
    OpenEditor();
    EXPECT_EQ(editor->EditStyle(), esSimple);
    EXPECT_TRUE(IsRectEmpty(editor->ButtonRect()));
}

} // namespace

namespace {

// WCAG's relative luminance and contrast ratio of two colours.
double relativeLuminance(TColorRef Color) {
    // Turns a channel from 0 to 255 into linear light: a straight line for the darkest values, a
    // power curve above them.
    const auto channel = [](int Value) {
        const double c = Value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // A TColorRef holds red in the lowest byte, green in the next and blue above them.
    return 0.2126 * channel(Color & 0xFF) + 0.7152 * channel((Color >> 8) & 0xFF) +
           0.0722 * channel((Color >> 16) & 0xFF);
}

double contrastRatio(TColorRef A, TColorRef B) {
    const double a = relativeLuminance(A);
    const double b = relativeLuminance(B);
    // The lighter one goes on top, so the order of the arguments does not matter. The result runs
    // from 1 for equal colours to 21 for black and white, 1.05 / 0.05.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

TEST_F(GridTest, TheCurrentCellHasASolidFrameThatStandsOutFromItsFill) {
    struct TCase {
        const char* Name;
        bool InSelection; // a range with goDrawFocusSelected: the current cell is highlighted
    };
    for (const TCase& c : {TCase{"plain cell", false}, TCase{"highlighted cell", true}}) {
        SCOPED_TRACE(c.Name);
        // goEditing is left out for the highlighted case, and goDrawFocusSelected lets the current
        // cell be highlighted along with its range.
        Grid->SetOptions(c.InSelection ? TGridOptions{goRangeSelect, goDrawFocusSelected}
                                       : TGridOptions{goEditing});
        Grid->SetCol(1);
        Grid->SetRow(1);
        // Extends the range from 1,1 to 2,2, so the current cell lies in it.
        if (c.InSelection)
            Backend->Click(CellCenter(2, 2), mbLeft, {ssShift});
        ASSERT_FALSE(Grid->EditorMode());
        TRect cell = Grid->CellRect(1, 1);
        const TPoint o = Grid->ClientToScreen({0, 0});
        const TPoint f = Form->ClientToScreen({0, 0});
        OffsetRect(cell, o.X - f.X, o.Y - f.Y);
        // The cell's pixels as the fills left them, the last one on top.
        const int w = cell.Width();
        // Filled with a colour that is not expected in the result, so a pixel no fill has reached
        // would show up in the checks.
        std::vector<TColorRef> pixels(w * cell.Height(), 0x123456);
        // Replays the fills in their order, each cut to its clip and to the cell, so later ones
        // cover earlier ones. Text is skipped, so it can't disturb the colours compared.
        for (const TPaintOp& op : Backend->Paint(Form->Handle())) {
            TRect r;
            if (op.Kind != poFillRect || !IntersectRect(r, op.Rect, op.Clip) ||
                !IntersectRect(r, r, cell))
                continue;
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    pixels[(y - cell.Top) * w + x - cell.Left] = op.Color;
        }
        const auto at = [&](int X, int Y) { return pixels[Y * w + X]; };
        const TColorRef frame = at(0, 0);
        // The middle of the cell stands for its fill, the corner pixel for its frame.
        const TColorRef inside = at(w / 2, cell.Height() / 2);
        EXPECT_EQ(inside, ColorToRGB(c.InSelection ? clHighlight : clWindow));
        // 3 to 1 is the least contrast WCAG asks of parts of the user interface.
        EXPECT_GE(contrastRatio(frame, inside), 3.0);
        for (int y = 0; y < cell.Height(); ++y)
            for (int x = 0; x < w; ++x) {
                // The distance to the nearest edge, 0 at the outermost pixels. Depths 0 and 1 have
                // to be frame all the way round, so it is solid and two pixels wide, and depth 2
                // must already be the fill. A pixel at x = 1 and y = 5 has depth 1 and belongs to
                // the frame.
                const int depth = std::min({x, y, w - 1 - x, cell.Height() - 1 - y});
                if (depth < 2) {
                    ASSERT_EQ(at(x, y), frame) << "at " << x << "," << y;
                } else if (depth == 2) {
                    ASSERT_EQ(at(x, y), inside) << "at " << x << "," << y;
                }
            }
    }
}
