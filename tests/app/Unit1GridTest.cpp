// The main form's grid after FormCreate, on the headless backend.

#include "Unit1Fixture.h"

#include "platform/core/ComponentStreaming.h"

#include <memory>

namespace {

class Unit1GridTest : public Unit1Test {
protected:
    void SetUp() override {
        Unit1Test::SetUp();
        Grid = Form1->DropGrid();
        ASSERT_NE(Grid, nullptr);
    }
    TPoint CellPoint(int ACol, int ARow) const {
        const TRect r = Grid->CellRect(ACol, ARow);
        return Grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // The current cell, or the one given, as "col,row".
    std::string At() const { return At(Grid->Col(), Grid->Row()); }
    static std::string At(int ACol, int ARow) {
        return std::to_string(ACol) + "," + std::to_string(ARow);
    }
    TwzMyDropStringGrid* Grid = nullptr;
};

TEST_F(Unit1GridTest, TheLayoutsGridIsReplacedAndConfigured) {
    EXPECT_EQ(Form1->StringGrid1, Grid) << "the layout's field follows the replacement";
    EXPECT_EQ(Grid->ClassType(), TwzMyDropStringGrid::StaticClass());
    EXPECT_EQ(Grid->Name(), "StringGrid1");
    EXPECT_EQ(Form1->FindComponent("StringGrid1"), Grid);
    EXPECT_EQ(Grid->Owner(), Form1);
    EXPECT_EQ(Grid->Parent(), Form1);
    EXPECT_EQ(Grid->Align(), alClient);
    EXPECT_EQ(Grid->BoundsRect(), Rect(0, 25, 294, 182)) << "the window's width, see Unit1Test";
    EXPECT_EQ(Grid->TabOrder(), 1);
    EXPECT_FALSE(Grid->ParentFont());
    EXPECT_EQ(Grid->Font()->Name(), "ＭＳ ゴシック");
    EXPECT_EQ(Grid->Font()->Height(), -13);
    EXPECT_EQ(Grid->Font()->Charset(), ANSI_CHARSET);

    EXPECT_EQ(Grid->ColCount(), 3);
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->FixedCols(), 1);
    EXPECT_EQ(Grid->FixedRows(), 1);
    EXPECT_EQ(Grid->ColWidths(0), 10);
    EXPECT_EQ(Grid->ColWidths(1), 130);
    EXPECT_EQ(Grid->ColWidths(2), 130);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(Grid->RowHeights(row), 24) << "row " << row << ", 25 in the layout for row 1";
    EXPECT_EQ(Grid->Options(), (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine,
                                             goHorzLine, goRangeSelect, goEditing, goTabs}));
    EXPECT_TRUE(Grid->DefaultDrawing());
    EXPECT_EQ(Grid->Cells(0, 0), "");
    EXPECT_EQ(Grid->Cells(1, 0), "開始年月日");
    EXPECT_EQ(Grid->Cells(2, 0), "終了年月日");

    EXPECT_EQ(Grid->InplaceButtonWidth(), 18);
    EXPECT_EQ(Grid->DropListRowCount(), 10);
    EXPECT_EQ(Grid->DropListItemHeight(), 17);
    EXPECT_EQ(Grid->DropListColor(), clWindow);
    EXPECT_EQ(Grid->InplaceEditor(), nullptr) << "made at the first edit";
    // Given the form as its parent by the replacement, the grid put its hook in front of the
    // form's window procedure.
    EXPECT_NE(Form1->WindowProc.Data(), static_cast<TObject*>(Form1));
}

TEST_F(Unit1GridTest, TypedTextStaysInItsCellAndTheFormStillCloses) {
    ShowForm();
    Backend->Click(CellPoint(1, 1));
    Backend->TypeText("20190104");
    TwzInplaceEdit* editor = Grid->InplaceEditor();
    ASSERT_NE(editor, nullptr) << "typing opens the editor";
    EXPECT_EQ(editor->Text(), "2019年01月04日");
    EXPECT_EQ(editor->ButtonWidth(), 18);
    Backend->Click(CellPoint(2, 3));
    EXPECT_EQ(Grid->Col(), 2);
    EXPECT_EQ(Grid->Row(), 3);
    EXPECT_EQ(Grid->Cells(1, 1), "2019年01月04日");
    Backend->Click(CellPoint(1, 1));
    Backend->Click(CellPoint(1, 1));
    ASSERT_TRUE(editor->Visible());
    EXPECT_EQ(editor->Text(), "2019年01月04日");

    // The grid's hook on the form lets a close without a close query through.
    Backend->RequestClose(Form1->Handle());
    Application->ProcessMessages();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Unit1GridTest, TabAndShiftTabGoThroughTheSixDateCellsAndTypingFollows) {
    ShowForm();
    Grid->SetCells(2, 1, "2019年03月20日");
    Backend->Click(CellPoint(1, 1));
    const TGridCoord forward[] = {{2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}, {1, 1}};
    for (const TGridCoord& cell : forward) {
        Backend->PressKey(VK_TAB);
        EXPECT_EQ(At(), At(cell.X, cell.Y));
        TwzInplaceEdit* editor = Grid->InplaceEditor();
        ASSERT_TRUE(editor && editor->Visible() && editor->Focused()) << At();
        EXPECT_EQ(editor->SelLength(), 11) << "the whole text selected";
    }
    const TGridCoord back[] = {{2, 3}, {1, 3}, {2, 2}, {1, 2}, {2, 1}, {1, 1}};
    for (const TGridCoord& cell : back) {
        Backend->PressKey(VK_TAB, {ssShift});
        EXPECT_EQ(At(), At(cell.X, cell.Y));
    }
    // From a cell that is only selected, too; what is typed next lands in the end-date cell,
    // over the date it held.
    Backend->PressKey(VK_ESCAPE);
    ASSERT_FALSE(Grid->EditorMode());
    Backend->PressKey(VK_TAB);
    Backend->TypeText("20190322");
    EXPECT_EQ(Grid->Cells(2, 1), "2019年03月22日");

    // A partly typed date is not left by Tab: typing goes on in it.
    Backend->Click(CellPoint(1, 2));
    Backend->TypeText("2019");
    Backend->PressKey(VK_TAB);
    EXPECT_EQ(At(), At(1, 2));
    EXPECT_EQ(Grid->EditMessage(), SIncompleteValue);
    Backend->TypeText("01");
    EXPECT_EQ(Grid->Cells(1, 2), "2019年01月  日");

    // The grid itself focused while its editor shows: a typed character still reaches the editor.
    Grid->SetFocus();
    ASSERT_TRUE(Grid->InplaceEditor()->Visible());
    Backend->TypeText("3");
    EXPECT_TRUE(Grid->InplaceEditor()->Focused());
    EXPECT_EQ(Grid->Cells(1, 2), "2019年01月3 日");
}

TEST_F(Unit1GridTest, DigitsTypedWhileTheWindowChangesSizeGoOnFromTheCaret) {
    ShowForm();
    Backend->Click(CellPoint(2, 1));
    Backend->TypeText("2021");
    // Too small to show the cell, then back again: the caret stays where the typing left it.
    Form1->SetClientWidth(120);
    Form1->SetClientHeight(30);
    ASSERT_TRUE(IsRectEmpty(Grid->CellRect(2, 1)));
    Backend->TypeText("03");
    Form1->SetClientWidth(284);
    Form1->SetClientHeight(182);
    Backend->TypeText("15");
    EXPECT_EQ(Grid->Cells(2, 1), "2021年03月15日");
    EXPECT_EQ(Grid->InplaceEditor()->BoundsRect(), Grid->CellRect(2, 1));
}

} // namespace

namespace {

class Unit1GridStreamTest : public Unit1Test {};

} // namespace

// A stream read gives back the widths it was written with: the order of its properties, and a
// second round trip, change nothing.
TEST_F(Unit1GridStreamTest, AGridReadFromAStreamWritesBackTheSameText) {
    const char* const texts[] = {
        "object G: TwzMyDropStringGrid\n  Font.Height = -400\n  ColCount = 1\nend\n",
        "object G: TwzMyDropStringGrid\n  ColCount = 1\n  Font.Height = -400\nend\n",
        "object G: TwzMyDropStringGrid\n  Font.Height = -400\n  RowCount = 12\nend\n",
        "object G: TwzMyDropStringGrid\n  DefaultColWidth = 0\nend\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<TComponent, TFreeDeleter> first(ReadComponentText(text, nullptr, Form1));
        const String written = WriteComponentText(first.get());
        first.reset();
        std::unique_ptr<TComponent, TFreeDeleter> again(ReadComponentText(written, nullptr, Form1));
        EXPECT_EQ(WriteComponentText(again.get()), written);
    }
}
