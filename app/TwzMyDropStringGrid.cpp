#include "app/TwzMyDropStringGrid.h"

#include "app/DateBlock.h"
#include "platform/rtl/DateConversion.h"
#include "platform/rtl/DateParser.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/graphics/ColorContrast.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

constexpr int startDateCol = TwzMyDropStringGrid::StartDateCol;
constexpr int endDateCol = TwzMyDropStringGrid::EndDateCol;
constexpr TColor startDateBackground =
    static_cast<TColor>(13696474); // red 218, green 253, blue 208
// After the parser's reason why the editor's date is none.
const char* const escapeBringsBack = "。Esc キーで元に戻せます。";
const char* const reversedPeriod = "終了年月日が開始年月日より前です";
// Dates of a reversed period: a deeper red than clRed, which reads at 4.0 : 1 on the window
// colour; this one at 6.5 : 1.
constexpr TColor reversedPeriodColor = static_cast<TColor>(0x0000C0); // red 192, green 0, blue 0
constexpr int firstDateRow = 1;
// The rows the layout starts with, the header included.
constexpr int layoutRows = 4;
// Undo goes back this many changes at most.
constexpr std::size_t undoDepth = 100;

} // namespace

WZ_REGISTER(TwzMyDropStringGrid) {}

bool TwzMyDropStringGrid::CanEditShow() {
    const bool result = TwzDropStringGrid::CanEditShow();
    if (TwzInplaceEdit* editor = InplaceEditor()) {
        // A digit typed on a cell that is not being edited starts a new date over the old one,
        // as in a spreadsheet: the whole text stays selected for it. Escape brings it back.
        if (!ShowingEditorForChar())
            editor->SetSelStart(static_cast<int>(Utf8Length(editor->Text())));
        // Both date columns' buttons open the calendar, and a date pasted in any form goes in.
        editor->SetButtonName("カレンダーを開く");
        editor->OnPaste = IsDateCol(Col())
                              ? TEditPasteEvent(this, &TwzMyDropStringGrid::DateEditorPaste)
                              : TEditPasteEvent();
        editor->Brush()->SetColor(EditorBackground(*editor));
    }
    return result;
}

void TwzMyDropStringGrid::KeyDown(int& Key, TShiftState Shift) {
    if (ClipboardKey(Key, Shift)) {
        Key = 0;
        return;
    }
    if (IsDateCol(Col()) && OpensCalendar(Key, Shift)) {
        Key = 0;
        OpenCalendar();
        return;
    }
    // Down on the last row goes on into a new empty row.
    if (Shift.Empty() && Row() == RowCount() - 1 && Key == VK_DOWN) {
        if (!EditorAllowsLeave()) {
            Key = 0;
            return;
        }
        SetRowCount(RowCount() + 1);
    }
    const bool commits =
        Key == VK_RETURN && EditorMode() && (Shift.Empty() || Shift == TShiftState{ssShift});
    const bool tab = Key == VK_TAB && !Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl);
    const int fromCol = Col();
    const int fromRow = Row();
    if (!Survives([&] { TwzDropStringGrid::KeyDown(Key, Shift); }))
        return;
    if (commits && !EditorMode()) {
        MoveAfterCommit(Shift.Contains(ssShift));
        return;
    }
    if (!tab || (Col() == fromCol && Row() == fromRow))
        return;
    if (!Survives([&] { ShowEditor(); }))
        return;
    TwzInplaceEdit* editor = InplaceEditor();
    if (editor && editor->Visible())
        editor->SelectAll();
}

bool TwzMyDropStringGrid::OpensCalendar(int Key, TShiftState Shift) {
    return ((Key == VK_DOWN || Key == VK_UP) && Shift == TShiftState{ssAlt}) ||
           (Key == VK_RETURN && Shift == TShiftState{ssCtrl});
}

void TwzMyDropStringGrid::OpenCalendar() {
    if (!Survives([&] { ShowEditor(); }))
        return;
    TwzInplaceEdit* editor = InplaceEditor();
    if (!editor || !editor->Visible())
        return;
    // Each column's own way to the calendar: the drop-down of the start date, the button of
    // the end date.
    if (Col() == startDateCol)
        editor->DropDown();
    else
        Raise(OnEditButtonClick(), this, Col(), Row(), CellRect(Col(), Row()));
}

void TwzMyDropStringGrid::MoveAfterCommit(bool Up) {
    if (Up) {
        if (Row() > firstDateRow)
            FocusCell(Col(), Row() - 1, true);
        return;
    }
    if (Row() == RowCount() - 1)
        SetRowCount(RowCount() + 1);
    FocusCell(Col(), Row() + 1, true);
}

void TwzMyDropStringGrid::DateEditorPaste(TObject*, String& Text, TPasteAction& Action) {
    // No way of writing a date is this long: what is, is not read at all.
    if (Text.size() > 1024) {
        Action = TPasteAction::Refuse;
        ShowEditMessage("貼り付けられません。日付にしては長すぎます。");
        return;
    }
    // A cell copied from a spreadsheet comes with a line break after it.
    for (char& c : Text)
        if (c == '\r' || c == '\n')
            c = ' ';
    TDateTime date = 0;
    String reason;
    if (!TryParseDate(Text, date, reason)) {
        // The edit beeps; the reason shows where the editor's own refusals do.
        Action = TPasteAction::Refuse;
        ShowEditMessage("貼り付けられません。" + reason + "。");
        return;
    }
    Text = DateCellText(date);
    Action = TPasteAction::Replace;
}

String TwzMyDropStringGrid::EditorRefusal() {
    String reason = TwzDropStringGrid::EditorRefusal();
    if (!reason.empty() || !IsDateCol(Col()))
        return reason;
    TwzInplaceEdit* editor = InplaceEditor();
    // A blank mask is an empty cell, which may be left.
    if (!editor || editor->IsBlank())
        return String();
    const String why = StrToDateRefusal(editor->Text());
    return why.empty() ? why : why + escapeBringsBack;
}

String TwzMyDropStringGrid::OpenEditorRefusal() {
    TwzInplaceEdit* editor = InplaceEditor();
    return EditorMode() && editor && editor->Visible() ? EditorRefusal() : String();
}

bool TwzMyDropStringGrid::PeriodReversed(int ARow) const {
    TDateTime start = 0;
    TDateTime end = 0;
    return ARow >= FixedRows() && TryStrToDate(Cells(startDateCol, ARow), start) &&
           TryStrToDate(Cells(endDateCol, ARow), end) && end < start;
}

TColor TwzMyDropStringGrid::EditorBackground(TwzInplaceEdit& Editor) const {
    // On a desktop's palette the green keeps the text's contrast: a dark green under light text.
    return Col() == startDateCol ? KeepContrast(startDateBackground, Editor.Font()->Color())
                                 : clWindow;
}

void TwzMyDropStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // The desktop's colours changed while the editor was open: the grid is painted anew, and
    // the editor's background follows.
    TwzInplaceEdit* editor = InplaceEditor();
    if (editor && editor->Visible() && ACol == Col() && ARow == Row())
        editor->Brush()->SetColor(EditorBackground(*editor));
    // On the highlight of a selection the text keeps the highlight's colour; the hint stays.
    const bool highlighted = AState.Contains(gdSelected) && !AState.Contains(gdFocused);
    if (IsDateCol(ACol) && !highlighted && PeriodReversed(ARow))
        Canvas()->Font()->SetColor(KeepContrast(reversedPeriodColor, Color()));
    TwzDropStringGrid::DrawCell(ACol, ARow, ARect, AState);
}

String TwzMyDropStringGrid::GetCellHint(int ACol, int ARow) {
    if (IsDateCol(ACol) && PeriodReversed(ARow))
        return reversedPeriod;
    return TwzDropStringGrid::GetCellHint(ACol, ARow);
}

void TwzMyDropStringGrid::SetEditText(int ACol, int ARow, const String& Value) {
    if (!Survives([&] { TwzDropStringGrid::SetEditText(ACol, ARow, Value); }) || !IsDateCol(ACol))
        return;
    InvalidateCell(startDateCol, ARow);
    InvalidateCell(endDateCol, ARow);
}

TDateRows TwzMyDropStringGrid::Dates() const {
    TDateRows rows;
    for (int row = firstDateRow; row < RowCount(); ++row)
        rows.push_back({Cells(startDateCol, row), Cells(endDateCol, row)});
    return rows;
}

void TwzMyDropStringGrid::SetDates(const TDateRows& Rows) {
    SetRowCount(std::max<int>(layoutRows, firstDateRow + static_cast<int>(Rows.size())));
    for (int row = firstDateRow; row < RowCount(); ++row) {
        const std::size_t i = row - firstDateRow;
        SetCells(startDateCol, row, i < Rows.size() ? Rows[i].Start : String());
        SetCells(endDateCol, row, i < Rows.size() ? Rows[i].End : String());
    }
}

void TwzMyDropStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
    TwzDropStringGrid::SizeChanged(OldColCount, OldRowCount);
    if (ColCount() <= startDateCol)
        return;
    for (int row = firstDateRow; row < RowCount(); ++row)
        SetCells(0, row, IntToStr(row));
    FitRowNumbers();
    FitDateColumns();
}

void TwzMyDropStringGrid::Resize() {
    FitDateColumns();
    TwzDropStringGrid::Resize();
}

int TwzMyDropStringGrid::WidthForColumns() const {
    // The sunken edge the grid draws inside its bounds, 2 pixels a side, and the bar.
    int width = TScrollBarPart::Thickness(true) + (BorderStyle() == bsNone ? 0 : 4);
    for (int col = 0; col < ColCount(); ++col)
        width += (IsDateCol(col) ? DateColWidth : ColWidths(col)) + GridLineWidth();
    return width;
}

void TwzMyDropStringGrid::FitDateColumns() {
    if (ColCount() <= endDateCol || ComponentState().Contains(csLoading))
        return;
    // The room of a vertical bar stays free, so that the columns keep their widths when rows
    // come and the bar shows.
    // The width less the sunken edge, which the client area lacks until the window is made.
    int room = Width() - (BorderStyle() == bsNone ? 0 : 4) - TScrollBarPart::Thickness(true);
    for (int col = 0; col < ColCount(); ++col)
        room -= GridLineWidth() + (IsDateCol(col) ? 0 : ColWidths(col));
    const int start = std::max(DateColWidth, room / 2);
    const int end = std::max(DateColWidth, room - room / 2);
    if (start != ColWidths(startDateCol))
        SetColWidths(startDateCol, start);
    if (end != ColWidths(endDateCol))
        SetColWidths(endDateCol, end);
}

void TwzMyDropStringGrid::FontChanged() {
    TwzDropStringGrid::FontChanged();
    if (ColCount() > startDateCol)
        FitRowNumbers();
}

void TwzMyDropStringGrid::FitRowNumbers() {
    if (ComponentState().Contains(csLoading))
        return;
    // The number is drawn 2 pixels in from the cell's left edge.
    const int needed = Canvas()->TextWidth(IntToStr(RowCount() - 1)) + 3;
    if (needed > ColWidths(0))
        SetColWidths(0, needed);
}

bool TwzMyDropStringGrid::ClipboardKey(int Key, TShiftState Shift) {
    if (EditorMode() && InplaceEditor() && InplaceEditor()->Visible())
        return false;
    const bool ctrl = Shift == TShiftState{ssCtrl};
    const bool editing = Options().Contains(goEditing);
    if (ctrl && Key == 'C')
        CopySelection();
    else if (ctrl && Key == 'A')
        SetSelection({startDateCol, firstDateRow, endDateCol, RowCount() - 1});
    else if (ctrl && Key == 'V' && editing)
        PasteBlock();
    else if (ctrl && Key == 'Z' && editing)
        Undo(FUndo, FRedo);
    else if (((ctrl && Key == 'Y') || (Shift == TShiftState{ssCtrl, ssShift} && Key == 'Z')) &&
             editing)
        Undo(FRedo, FUndo);
    else if (Shift.Empty() && Key == VK_DELETE && editing)
        ClearSelection();
    else
        return false;
    return true;
}

// The text as the cells show it, and beside it the same cells as an HTML table that
// spreadsheets paste as date cells (DateCellsHtml).
void TwzMyDropStringGrid::CopySelection() {
    const TGridRect r = Selection();
    if (r.Left <= startDateCol && r.Right >= endDateCol && r.Top <= firstDateRow &&
        r.Bottom >= RowCount() - 1) {
        const String text = DateTableText(Dates());
        SetClipboardTextAndHtml(text, DateCellsHtml(SplitTabSeparated(text)));
        return;
    }
    String text;
    std::vector<std::vector<String>> lines;
    for (int row = r.Top; row <= r.Bottom; ++row) {
        std::vector<String>& cells = lines.emplace_back();
        for (int col = r.Left; col <= r.Right; ++col) {
            text += (col > r.Left ? "\t" : "") + Cells(col, row);
            cells.push_back(Cells(col, row));
        }
        if (r.Top != r.Bottom || r.Left != r.Right)
            text += "\n";
    }
    SetClipboardTextAndHtml(text, DateCellsHtml(lines));
}

void TwzMyDropStringGrid::PasteBlock() {
    try {
        ChangeDates(
            PasteDateBlock(Dates(), Col() - startDateCol, Row() - firstDateRow, ClipboardText()));
    } catch (const EDateBlockError& e) {
        MessageBeep(0);
        (new TMessageForm(Application, Application->Title(), e.Message()))->Show();
    }
}

void TwzMyDropStringGrid::ClearSelection() {
    const TGridRect r = Selection();
    TDateRows rows = Dates();
    for (int row = r.Top; row <= r.Bottom; ++row) {
        TDateRow& dates = rows[row - firstDateRow];
        if (r.Left <= startDateCol)
            dates.Start.clear();
        if (r.Right >= endDateCol)
            dates.End.clear();
    }
    ChangeDates(rows);
}

void TwzMyDropStringGrid::Undo(std::vector<TDateRows>& From, std::vector<TDateRows>& To) {
    if (From.empty()) {
        MessageBeep(0);
        return;
    }
    const TDateRows rows = std::move(From.back());
    From.pop_back();
    const TDateRows current = Dates();
    Remember(To, current);
    SetDates(rows);
    GoToFirstChange(current, rows);
    Raise(OnDatesChanged, this);
}

void TwzMyDropStringGrid::Remember(std::vector<TDateRows>& Steps, TDateRows Rows) {
    if (Steps.size() == undoDepth)
        Steps.erase(Steps.begin());
    Steps.push_back(std::move(Rows));
}

void TwzMyDropStringGrid::GoToFirstChange(const TDateRows& Before, const TDateRows& After) {
    for (std::size_t i = 0; i < std::max(Before.size(), After.size()); ++i) {
        const TDateRow was = i < Before.size() ? Before[i] : TDateRow();
        const TDateRow now = i < After.size() ? After[i] : TDateRow();
        const int row = firstDateRow + static_cast<int>(i);
        if (row >= RowCount() || was == now)
            continue;
        FocusCell(was.Start != now.Start ? startDateCol : endDateCol, row, true);
        return;
    }
}

void TwzMyDropStringGrid::ChangeDates(const TDateRows& Rows) {
    TDateRows before = Dates();
    if (Rows == before)
        return;
    Remember(FUndo, std::move(before));
    FRedo.clear();
    SetDates(Rows);
    Raise(OnDatesChanged, this);
}

void TwzMyDropStringGrid::EditCommitted(int ACol, int ARow, const String& Original) {
    TwzDropStringGrid::EditCommitted(ACol, ARow, Original);
    if (!IsDateCol(ACol) || ARow < firstDateRow)
        return;
    TDateRows before = Dates();
    TDateRow& row = before[ARow - firstDateRow];
    (ACol == startDateCol ? row.Start : row.End) = Original;
    Remember(FUndo, std::move(before));
    FRedo.clear();
}
