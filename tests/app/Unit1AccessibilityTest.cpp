// What the main form and its popup calendar tell assistive technology, on the headless backend:
// the form as a frame, the grid as a table with its headers, the editor's text, caret and
// button, and the open calendar as a dialog of named days and pressable buttons.

#include "Unit1Fixture.h"

#include "platform/ui/access/TCalendarAccessible.h"
#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/window/WinApi.h"
#include "tests/platform/ui/access/AccessibleWalk.h"

#include <algorithm>

namespace {

// The tests drive the real form with keys, or through its accessible objects as a screen reader
// would, and compare what those objects report with what the controls hold. Objects come from
// AccessibleOf or are built directly on a control, and WalkAccessible turns a whole tree into
// lines of text. Actions may finish only through posted messages, so Pump goes between an action
// and its check.
class Unit1AccessibilityTest : public Unit1Test {
protected:
    void SetUp() override {
        // The base class comes first, because Form1 is used right after it.
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        Cal = Form1->CalendarForm();
        ShowForm();
    }
    // Opens the editor as a user does: the cell becomes current and F2 starts editing. Column and
    // row include the fixed ones, so (1, 1) is the first start date. The result can be null, so
    // callers assert it before use.
    TwzInplaceEdit* Edit(int ACol, int ARow, const String& Text) {
        Grid->SetCells(ACol, ARow, Text);
        Grid->SetFocus();
        Grid->SetCol(ACol);
        Grid->SetRow(ARow);
        Backend->PressKey(VK_F2);
        Application->ProcessMessages();
        return Grid->InplaceEditor();
    }
    void Pump() { Application->ProcessMessages(); }
    // The whole line must match, leading spaces included, so a node at the wrong depth is not
    // found.
    static bool Has(const std::vector<std::string>& Lines, const std::string& Line) {
        return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
    }

    TwzMyDropStringGrid* Grid = nullptr;
    TwzCalendarForm* Cal = nullptr;
};

TEST_F(Unit1AccessibilityTest, TheFormIsAFrameAndTheGridATableWithItsFixedCellsAsHeaders) {
    Grid->SetCells(1, 1, "2019年01月14日");
    Grid->SetFocus();
    const auto lines = WalkAccessible(*Form1);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "frame \"" + Form1->Caption() + "\" active");
    EXPECT_TRUE(Has(lines, "  panel \"\"")) << "Panel1, with no caption";
    EXPECT_TRUE(Has(lines, "  table \"\" focused"));

    // The accessible grid leaves out the fixed row and column and takes the row first: CellPart(0,
    // 0) is Cells(1, 1), and CellPart(2, 1) is row 2, column 1.
    TGridAccessible grid(*Grid);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.ColumnCount(), 2);
    struct Case {
        int Part;
        const char* Line;
    };
    const Case cases[] = {
        {grid.ColumnHeaderPart(0), "column header \"開始年月日\""},
        {grid.ColumnHeaderPart(1), "column header \"終了年月日\""},
        {grid.RowHeaderPart(2), "row header \"3\""}, // the fixed column numbers the rows
        {grid.CellPart(0, 0), "cell \"2019年01月14日\" focused selected"},
        {grid.CellPart(0, 1), "cell \"\""},
        {grid.CellPart(2, 1), "cell \"\""},
    };
    for (const Case& c : cases) {
        const TAccessiblePart part = grid.Part(c.Part);
        EXPECT_EQ(NodeLine(part.Role, part.Name, part.States, part.Pressable), c.Line);
    }
    EXPECT_EQ(grid.CellPart(3, 0), -1) << "past the last row";
    int row = -1;
    int column = -1;
    EXPECT_TRUE(grid.CellOfPart(grid.CellPart(2, 1), row, column));
    // Both results in one number: 2 * 10 + 1.
    EXPECT_EQ(row * 10 + column, 21);
    EXPECT_FALSE(grid.CellOfPart(grid.ColumnHeaderPart(1), row, column));

    // Grid row 2 is row 1 to a reader, since the header row is not counted.
    Grid->SetRow(2);
    EXPECT_EQ(grid.FocusedPart(), grid.CellPart(1, 0)) << "the focus follows the current cell";
    EXPECT_TRUE(grid.Part(grid.CellPart(1, 0)).States.Selected);
    EXPECT_FALSE(grid.Part(grid.CellPart(0, 0)).States.Selected);
}

TEST_F(Unit1AccessibilityTest, TheEditorIsItsColumnsTextWithCaretAndAButtonThatOpensTheCalendar) {
    TwzInplaceEdit* editor = Edit(2, 1, "");
    ASSERT_TRUE(editor && editor->Focused());
    EXPECT_EQ(AccessibleOf(*Grid)->FocusedPart(), -1) << "the editor has the focus, no cell";
    auto describer = AccessibleOf(*editor);
    // Points into the object describer owns, so it is good only while describer lives.
    auto* text = dynamic_cast<TEditAccessible*>(describer.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(NodeLine(text->Role(), text->Name(), text->States(), false),
              "text \"終了年月日\" focused editable");
    // The numbers are the caret, the start of the selection and its length, counted in characters
    // and not bytes: the empty mask is 4 + 1 + 2 + 1 + 2 + 1 = 11 long.
    EXPECT_EQ(text->Text(), (TAccessibleText{"    年  月  日", 11, 11, 0}))
        << "the unfilled mask as it shows";

    Backend->TypeText("20190114");
    Pump();
    EXPECT_EQ(text->Text(), (TAccessibleText{"2019年01月14日", 10, 10, 0}))
        << "the caret after the last digit typed";
    // Select takes a start and a length, and the caret ends up behind the selection: 5 + 2 = 7.
    text->Select(5, 2);
    EXPECT_EQ(text->Text(), (TAccessibleText{"2019年01月14日", 7, 5, 2}));
    text->Select(9, 40);
    EXPECT_EQ(text->Text().SelStart + text->Text().SelLength, 11) << "clamped to the text";

    ASSERT_EQ(describer->PartCount(), 1);
    const TAccessiblePart button = describer->Part(0);
    EXPECT_EQ(NodeLine(button.Role, button.Name, button.States, button.Pressable),
              "push button \"カレンダーを開く\" press");
    // PtInRect leaves out the right edge, so the last column of pixels in the button is one to the
    // left of it.
    EXPECT_TRUE(PtInRect(describer->Bounds(), {button.Bounds.Right - 1, button.Bounds.Top}));
    describer->Press(0);
    Pump();
    EXPECT_TRUE(Cal->Visible()) << "pressed as a click presses it";
    EXPECT_TRUE(Cal->Calendar->Focused());
    // The calendar opens on the date in the editor, which has not been put into the cell yet.
    EXPECT_EQ(Cal->Calendar->CalendarDate(), EncodeDate(2019, 1, 14));
}

TEST_F(Unit1AccessibilityTest, AReadersEditsOfTheDateEditorGoInAsTypingDoes) {
    TwzInplaceEdit* editor = Edit(1, 1, "");
    ASSERT_TRUE(editor);
    auto describer = AccessibleOf(*editor);
    auto* text = dynamic_cast<TEditAccessible*>(describer.get());
    ASSERT_TRUE(text && text->Editable());
    // Kept as a starting value, so that only the beep of the refused letter is counted.
    const int beeps = Backend->BeepCount();
    EXPECT_FALSE(text->ReplaceText(0, 0, "x"));
    EXPECT_EQ(Backend->BeepCount(), beeps + 1) << "a letter is refused with the beep of a key";
    EXPECT_EQ(text->Text().Text, "    年  月  日");

    // Eight digits replace all eleven characters; the mask supplies 年, 月 and 日 itself.
    EXPECT_TRUE(text->ReplaceText(0, 11, "20190114"));
    EXPECT_EQ(text->Text(), (TAccessibleText{"2019年01月14日", 10, 10, 0}));
    // The second number is an end position and not a length: 5 to 7 covers the two digits of the
    // month and leaves the day alone. Equal numbers, as in the next edit, insert at that place.
    EXPECT_TRUE(text->ReplaceText(5, 7, ""));
    EXPECT_EQ(text->Text().Text, "2019年  月14日") << "deleted as the Delete key does";
    EXPECT_TRUE(text->ReplaceText(5, 5, "02"));
    Backend->PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(Grid->Cells(1, 1), "2019年02月14日") << "the date lands as a typed one does";
}

TEST_F(Unit1AccessibilityTest, ARefusedEditorIsAnInvalidEntryDescribedByTheHintAndKnowsItsCell) {
    TwzInplaceEdit* editor = Edit(2, 1, "");
    ASSERT_TRUE(editor);
    auto describer = AccessibleOf(*editor);
    int part = -1;
    EXPECT_EQ(describer->FocusContext(part), Grid) << "the cell it edits is heard before it";
    // Here parts are counted with the fixed cells, row by row. With three columns, row 1 and
    // column 2 give 1 * 3 + 2 = 5.
    EXPECT_EQ(part, Grid->Row() * Grid->ColCount() + Grid->Col());
    int cell = -1;
    EXPECT_EQ(describer->Container(cell), Grid) << "a reader finds it in that cell";
    EXPECT_EQ(cell, part);
    EXPECT_FALSE(describer->States().Invalid);
    EXPECT_EQ(describer->Description(), "");
    // Month 13 and day 45 fill the mask completely, so it is the date that is refused on Return
    // and not a missing digit.
    Backend->TypeText("20191345");
    Backend->PressKey(VK_RETURN);
    Pump();
    ASSERT_TRUE(editor->Visible()) << "the date that does not exist keeps its editor";
    EXPECT_TRUE(describer->States().Invalid);
    EXPECT_EQ(describer->Description(), Grid->EditMessage());
    EXPECT_NE(describer->Description(), "");
    // Each character of the text lies inside the editor on the screen, left to right.
    auto* text = dynamic_cast<TEditAccessible*>(describer.get());
    ASSERT_NE(text, nullptr);
    const TRect bounds = describer->Bounds();
    TRect previous{};
    for (int i = 0; i < 11; ++i) {
        const TRect r = text->CharacterBounds(i);
        TRect inside;
        // The overlap with the editor equals the character's own rectangle only if that lies
        // wholly inside.
        IntersectRect(inside, r, bounds);
        EXPECT_EQ(inside, r) << "character " << i;
        EXPECT_GE(r.Left, previous.Right) << "character " << i;
        // CharacterAt must undo CharacterBounds: the middle of character i leads back to i.
        EXPECT_EQ(text->CharacterAt({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}), i);
        previous = r;
    }
    EXPECT_TRUE(IsRectEmpty(text->CharacterBounds(11))) << "past the text";
    // The same describer is asked before and after, so it has to report the editor's present state
    // and not one stored when it was made.
    Backend->PressKey(VK_ESCAPE);
    Pump();
    EXPECT_FALSE(describer->States().Invalid) << "Escape takes the refusal back";
}

TEST_F(Unit1AccessibilityTest, TheOpenCalendarIsADialogOfTheMonthWithDaysNamedInFull) {
    Edit(1, 1, "2019年01月14日");
    AccessibleOf(*Grid->InplaceEditor())->Press(0);
    Pump();
    ASSERT_TRUE(Cal->Visible());

    const auto lines = WalkAccessible(*Cal);
    EXPECT_EQ(lines[0], "dialog \"2019年 1月\" active");
    // A day's name is the date, the weekday, the era date and, where there is one, the holiday.
    // The month in the title is padded to two places, the one in a day's name is not.
    for (const char* line :
         {"  label \"2019年 1月\"", "  push button \"前年\" press", "  push button \"前月\" press",
          "  push button \"今日\" press", "  push button \"翌月\" press",
          "  push button \"翌年\" press", "  table \"\" focused", "    column header \"日\"",
          "    column header \"土\"",
          "    cell \"2019年1月14日 月曜日 平成31年1月14日 成人の日\" focused selected",
          "    cell \"2019年1月1日 火曜日 平成31年1月1日 元日\"",
          "    cell \"2019年1月31日 木曜日 平成31年1月31日\""})
        EXPECT_TRUE(Has(lines, line)) << line;
    // Six weeks of seven days make 42 cells. January 2019 starts on a Tuesday, so 2 cells before
    // the 1st and 9 after the 31st are empty.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    cell \"\""), 42 - 31)
        << "the cells without a day have no name";

    TCalendarAccessible calendar(*Cal->Calendar);
    EXPECT_EQ(calendar.ColumnCount(), 7);
    EXPECT_EQ(calendar.RowCount(), 6);
    // Columns count from 0 at Sunday, so 1 is Monday.
    EXPECT_EQ(calendar.Part(calendar.ColumnHeaderPart(1)).Name, "月");

    // -1 presses the control itself and not one of its parts, unlike the editor's button, which is
    // part 0.
    AccessibleOf(*Cal->btnNextMonth)->Press(-1);
    Pump();
    EXPECT_EQ(AccessibleOf(*Cal)->Name(), "2019年 2月") << "翌月 does what its click does";
    // The tree is walked again because the earlier lines are a copy of January.
    EXPECT_TRUE(Has(WalkAccessible(*Cal),
                    "    cell \"2019年2月11日 月曜日 平成31年2月11日 建国記念の日\""));
}

} // namespace
