// The main form's grid as a spreadsheet: rows added as needed and numbered, and copy, paste,
// delete and undo on cells that are not being edited.

#include "Unit1Fixture.h"

namespace {

struct TChangeCounter : TObject {
    void DatesChanged(TObject*) { ++Count; }
    int Count = 0;
};

class Unit1SpreadsheetKeysTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        Grid->OnDatesChanged = TNotifyEvent(&Changes, &TChangeCounter::DatesChanged);
        ShowForm();
    }
    // The cell selected, its editor closed.
    void Select(int ACol, int ARow) {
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
    EXPECT_EQ(Grid->Row(), 4);

    Select(2, 5);
    Press(VK_F2);
    Backend->TypeText("2019");
    Press(VK_DOWN);
    EXPECT_EQ(Grid->RowCount(), 6) << "a partly typed date is not left for a new row";
    EXPECT_EQ(Grid->Row(), 5);
    EXPECT_TRUE(Grid->EditorMode());

    for (int i = 0; i < 8; ++i) {
        Press(VK_ESCAPE);
        Press(VK_DOWN);
    }
    EXPECT_EQ(Grid->Cells(0, 13), "13");
    EXPECT_GE(Grid->ColWidths(0), Grid->Canvas()->TextWidth("13") + 3) << "room for the number";
    Grid->Font()->SetSize(Grid->Font()->Size() * 3);
    EXPECT_GE(Grid->ColWidths(0), Grid->Canvas()->TextWidth("13") + 3) << "and in a larger font";
}

TEST_F(Unit1SpreadsheetKeysTest, CopyPasteDeleteAndUndoOnCellsNotBeingEdited) {
    Grid->SetDates({{"2019年01月04日", "2019年01月20日"}});
    Select(2, 1);
    Press('C', {ssCtrl});
    EXPECT_EQ(Backend->ClipboardText(), "2019年01月20日");
    Press('A', {ssCtrl});
    Press('C', {ssCtrl});
    EXPECT_EQ(Backend->ClipboardText(), "開始年月日\t終了年月日\n2019年01月04日\t2019年01月20日\n");

    Backend->SetClipboardText("2020/1/1\t2020/1/2\n令和2年1月3日\n2020-01-04\t2020-01-05\n");
    Select(1, 2);
    Press('V', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2019年01月04日", "2019年01月20日"},
                                        {"2020年01月01日", "2020年01月02日"},
                                        {"2020年01月03日", ""},
                                        {"2020年01月04日", "2020年01月05日"}}))
        << "three lines from row 2 fill rows 2 to 4, adding row 4";
    EXPECT_EQ(Changes.Count, 1);

    Select(1, 1);
    Press(VK_DELETE);
    EXPECT_EQ(Grid->Cells(1, 1), "");
    EXPECT_EQ(Changes.Count, 2);
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日") << "Ctrl+Z undoes the delete";
    Press('Z', {ssCtrl});
    EXPECT_EQ(Grid->Dates(), (TDateRows{{"2019年01月04日", "2019年01月20日"}, {}, {}}))
        << "and then the paste";
    EXPECT_EQ(Changes.Count, 4);
}

TEST_F(Unit1SpreadsheetKeysTest, ABlockWithACellThatIsNoDatePastesNothingAndSaysWhich) {
    Grid->SetDates({{"2019年01月04日", ""}});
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
    EXPECT_EQ(Changes.Count, 0);
}
