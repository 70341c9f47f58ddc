// The main form's grid as a spreadsheet: rows added as needed and numbered, and copy, paste,
// delete and undo on cells that are not being edited.

#include "Unit1Fixture.h"

namespace {

// Target for the grid's change event. The count lets a test tell one change that covers many cells
// from several changes.
struct TChangeCounter : TObject {
    void DatesChanged(TObject*) { ++Count; }
    int Count = 0;
};

class Unit1SpreadsheetKeysTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        // Assigned after the form has been made, this takes the place of any handler the form gave
        // the event.
        Grid->OnDatesChanged = TNotifyEvent(&Changes, &TChangeCounter::DatesChanged);
        ShowForm();
    }
    // The cell selected, its editor closed.
    void Select(int ACol, int ARow) {
        // Clicks the middle of the cell, which must be in view for CellRect to give a usable
        // point. Escape then closes an editor the click may have opened.
        const TRect r = Grid->CellRect(ACol, ARow);
        Backend->Click(Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
        Backend->PressKey(VK_ESCAPE);
        Application->ProcessMessages();
        ASSERT_FALSE(Grid->EditorMode());
    }
    void Press(int Key, TShiftState Shift = {}) {
        Backend->PressKey(Key, Shift);
        Application->ProcessMessages();
    }

    TwzMyDropStringGrid* Grid = nullptr;
    TChangeCounter Changes;
};

} // namespace

TEST_F(Unit1SpreadsheetKeysTest, DownOrEnterOnTheLastRowAddsANumberedRow) {
    EXPECT_EQ(Grid->Cells(0, 1), "1");
    EXPECT_EQ(Grid->Cells(0, 3), "3");
    // Row 3 is the last one: the heading and three date rows make a RowCount of 4.
    Select(1, 3);
    Press(VK_DOWN);
    EXPECT_EQ(Grid->RowCount(), 5);
    EXPECT_EQ(Grid->Row(), 4) << "Down goes on into the new row";
    EXPECT_EQ(Grid->Cells(0, 4), "4");

    Press(VK_F2);
    Backend->TypeText("20190104");
    Press(VK_RETURN);
    EXPECT_FALSE(Grid->EditorMode());
    EXPECT_EQ(Grid->RowCount(), 6) << "Enter closing the last row's editor adds one";
    EXPECT_EQ(Grid->Row(), 5) << "and goes on into it";

    Select(2, 5);
    Press(VK_F2);
    // Four digits are no whole date, so Down is refused and the editor stays open on row 5.
    Backend->TypeText("2019");
    Press(VK_DOWN);
    EXPECT_EQ(Grid->RowCount(), 6) << "a partly typed date is not left for a new row";
    EXPECT_EQ(Grid->Row(), 5);
    EXPECT_TRUE(Grid->EditorMode());

    // Eight rounds from row 5 must end on row 13, so each Down has to add a row. Escape first gets
    // rid of what is being edited, beginning with the half-typed 2019.
    for (int i = 0; i < 8; ++i) {
        Press(VK_ESCAPE);
        Press(VK_DOWN);
    }
    EXPECT_EQ(Grid->Cells(0, 13), "13");
    EXPECT_GE(Grid->ColWidths(0), Grid->Canvas()->TextWidth("13") + 3) << "room for the number";
    // The wider digits must widen the number column at once, with no new row to prompt it.
    Grid->Font()->SetSize(Grid->Font()->Size() * 3);
    EXPECT_GE(Grid->ColWidths(0), Grid->Canvas()->TextWidth("13") + 3) << "and in a larger font";
}

TEST_F(Unit1SpreadsheetKeysTest, CopyPasteDeleteAndUndoOnCellsNotBeingEdited) {
    Grid->SetDates({{"2019年01月04日", "2019年01月20日"}});
    Select(2, 1);
    // One cell is copied as its bare text, without headings, tab or line end.
    Press('C', {ssCtrl});
    EXPECT_EQ(Backend->ClipboardText(), "2019年01月20日");
    Press('A', {ssCtrl});
    Press('C', {ssCtrl});
    // The whole grid is copied with its headings, and the empty rows below are left out. In the
    // HTML, sdval counts days from 30 December 1899: 4 January 2019 is 43469, and the 20th is 16
    // more, 43485.
    EXPECT_EQ(Backend->ClipboardText(), "開始年月日\t終了年月日\n2019年01月04日\t2019年01月20日\n");
    // Beside the text, the table a spreadsheet pastes as date cells.
    EXPECT_NE(Backend->ClipboardHtml().find(
                  "<tr><td>開始年月日</td><td>終了年月日</td></tr>\n<tr><td sdval=\"43469\" "
                  "sdnum=\"1033;0;YYYY-MM-DD\">2019-01-04</td><td sdval=\"43485\""),
              String::npos)
        << Backend->ClipboardHtml();

    // Three ways to write a date, all stored in the grid's own form. Reiwa 2 is 2020, and that
    // line has no tab, so its end date stays empty.
    Backend->SetClipboardText("2020/1/1\t2020/1/2\n令和2年1月3日\n2020-01-04\t2020-01-05\n");
    Select(1, 2);
    Press('V', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2019年01月04日", "2019年01月20日"},
                                        {"2020年01月01日", "2020年01月02日"},
                                        {"2020年01月03日", ""},
                                        {"2020年01月04日", "2020年01月05日"}}))
        << "three lines from row 2 fill rows 2 to 4, adding row 4";
    // The block counts as one change however many cells it fills, and SetDates above did not
    // count.
    EXPECT_EQ(Changes.Count, 1);

    Select(1, 1);
    Press(VK_DELETE);
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Changes.Count, 2);
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日") << "Ctrl+Z undoes the delete";
    // Undoing the paste also takes away the row it added, leaving three.
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2019年01月04日", "2019年01月20日"}, {}, {}}))
        << "and then the paste";
    // The paste, the delete and the two undos each reported one change.
    EXPECT_EQ(Changes.Count, 4);
}

TEST_F(Unit1SpreadsheetKeysTest, ABlockWithACellThatIsNoDatePastesNothingAndSaysWhich) {
    Grid->SetDates({{"2019年01月04日", ""}});
    // The first line is a good date, yet the cell it would fill keeps its old value: one bad line
    // refuses the block before anything is written.
    Backend->SetClipboardText("2020/1/1\nmemo\n");
    Select(1, 1);
    const int beeps = Backend->BeepCount();
    Press('V', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2019年01月04日", ""}, {}, {}}));
    EXPECT_EQ(Changes.Count, 0);
    ASSERT_EQ(MessageBoxes(), 1);
    EXPECT_GT(Backend->BeepCount(), beeps);
}

TEST_F(Unit1SpreadsheetKeysTest, KeysInTheOpenEditorAreTheEditorsOwn) {
    Grid->SetDates({{"2019年01月04日", ""}});
    Backend->SetClipboardText("2020/1/1\n2020/1/2\n");
    Select(1, 1);
    Press(VK_F2);
    Press(VK_DELETE);
    Press('V', {ssCtrl});
    EXPECT_EQ(Grid->RowCount(), 4) << "no block pasted from inside the editor";
    // A block paste or a delete in the grid would have reported a change, as the test above counts
    // them, so 0 shows that the editor kept both keys.
    EXPECT_EQ(Changes.Count, 0);
}

// Dates typed one after another, each ended by Enter, go down the column, each into a row of
// its own: none is typed over the one before.
TEST_F(Unit1SpreadsheetKeysTest, EnterCommitsAndMovesOnDownTheColumn) {
    // Each case gives the cell to start from, what is typed and the row to end on; the column must
    // not change. The cases share one grid, so dates from earlier ones remain.
    const struct {
        const char* Name;
        int FromCol, FromRow;
        TShiftState Shift;
        const char* Digits;
        int ToRow;
        bool EditorStays;
    } cases[] = {
        {"Enter in the end column", 2, 1, {}, "20190120", 2, false},
        {"Shift+Enter goes up", 2, 3, {ssShift}, "20190121", 2, false},
        {"Shift+Enter on the first row stays", 1, 1, {ssShift}, "20190122", 1, false},
        {"a half-typed date is not left", 1, 2, {}, "2019", 2, true},
        {"a date that does not exist is not left", 1, 2, {}, "20190230", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Select(c.FromCol, c.FromRow);
        Backend->TypeText(c.Digits);
        Press(VK_RETURN, c.Shift);
        EXPECT_EQ(Grid->Col(), c.FromCol);
        EXPECT_EQ(Grid->Row(), c.ToRow);
        EXPECT_EQ(Grid->EditorMode(), c.EditorStays);
        // Select presses Escape once and then requires a closed editor, so the refused text is
        // cleared here before the next case.
        if (c.EditorStays) {
            Press(VK_ESCAPE);
            Press(VK_ESCAPE);
        }
    }
    Select(2, 2);
    Press(VK_RETURN);
    EXPECT_TRUE(Grid->EditorMode()) << "Enter on a cell not being edited opens its editor";
    Press(VK_RETURN);
    EXPECT_EQ(Grid->Row(), 3) << "and the next Enter goes on";

    // Only the first cell is selected. Each Enter leaves the next row's cell ready for typing, so
    // the dates fill rows 3, 4 and 5, and the last Enter goes on to row 6.
    Select(1, 3);
    for (const char* digits : {"20300202", "20300303", "20300404"}) {
        Backend->TypeText(digits);
        Press(VK_RETURN);
    }
    EXPECT_EQ(Grid->Cells(1, 3), "2030年02月02日");
    EXPECT_EQ(Grid->Cells(1, 4), "2030年03月03日");
    EXPECT_EQ(Grid->Cells(1, 5), "2030年04月04日");
    EXPECT_EQ(Grid->RowCount(), 7) << "and the last Enter made a new row to go on in";
    EXPECT_EQ(Grid->Row(), 6);
    EXPECT_FALSE(Grid->EditorMode());
}

// Ctrl+Z takes back typed dates one committed edit at a time, in among pastes and deletes;
// Ctrl+Y and Ctrl+Shift+Z bring them back.
TEST_F(Unit1SpreadsheetKeysTest, TypedDatesAreUndoneAndRedoneOneEditAtATime) {
    // Filling the grid this way is no undo step: the fourth Ctrl+Z below finds nothing and beeps.
    Grid->SetDates({{"2019年01月04日", ""}});
    Select(1, 1);
    Backend->TypeText("20200101");
    Press(VK_RETURN);
    // Enter has moved to row 2, so this date goes there without a new Select. With the delete that
    // follows there are three steps to undo.
    Backend->TypeText("20200202");
    Press(VK_TAB); // Tab ends the edit too
    Select(1, 1);
    Press(VK_DELETE);
    const TDateRows typed{{"2020年01月01日", ""}, {"2020年02月02日", ""}, {}};
    const TDateRows original{{"2019年01月04日", ""}, {}, {}};
    EXPECT_EQ(Grid->Dates(), (TDateRows{{}, {"2020年02月02日", ""}, {}}));

    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), typed) << "the delete undone";
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2020年01月01日", ""}, {}, {}}));
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 2) << "the undone cell is selected";
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), original) << "the cell's previous date back";
    const int beeps = Backend->BeepCount();
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), original);
    EXPECT_EQ(Backend->BeepCount(), beeps + 1) << "nothing more to undo";

    Press('Y', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2020年01月01日", ""}, {}, {}}));
    Press('Z', {ssCtrl, ssShift});
    EXPECT_EQ(Grid->Dates(), typed);
    // Leaves the second edit and the delete waiting to be redone, so that the next typed date has
    // something to drop.
    Press('Z', {ssCtrl});
    Select(1, 2);
    Backend->TypeText("20210303");
    Press(VK_RETURN);
    Press('Y', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2020年01月01日", ""}, {"2021年03月03日", ""}, {}}))
        << "a new edit drops what was undone";

    Select(1, 1);
    // The first Enter opens the editor and the second closes it with the text unchanged. Ctrl+Z
    // therefore takes back the 2021 date typed before it.
    Press(VK_RETURN);
    Press(VK_RETURN);
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2020年01月01日", ""}, {}, {}}))
        << "an edit that changed nothing is no step";
}
