// The main form's grid as a table of dates: its rows, numbered in the fixed column, and the
// spreadsheet keys on cells that are not being edited.

#include "app/DateBlock.h"
#include "app/Unit1.h"

#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

namespace {

constexpr int startDateCol = 1;
constexpr int endDateCol = 2;
constexpr int firstDateRow = 1;
// The rows the layout starts with, the header included.
constexpr int layoutRows = 4;
// Undo goes back this many changes at most.
constexpr std::size_t undoDepth = 100;

} // namespace

// Entry i holds grid row i + 1, blank rows included; the paste and clear code index by that
// offset.
TDateRows TwzMyDropStringGrid::Dates() const {
    TDateRows rows;
    for (int row = firstDateRow; row < RowCount(); ++row)
        rows.push_back({Cells(startDateCol, row), Cells(endDateCol, row)});
    return rows;
}

void TwzMyDropStringGrid::SetDates(const TDateRows& Rows) {
    // Five dates need 6 rows with the header; no dates still give 4, so three blank rows stay to
    // type in.
    SetRowCount(std::max<int>(layoutRows, firstDateRow + static_cast<int>(Rows.size())));
    for (int row = firstDateRow; row < RowCount(); ++row) {
        // Rows past the end of the list are written blank, otherwise text from a longer earlier
        // list would stay in the minimum rows.
        const std::size_t i = row - firstDateRow;
        SetCells(startDateCol, row, i < Rows.size() ? Rows[i].Start : String());
        SetCells(endDateCol, row, i < Rows.size() ? Rows[i].End : String());
    }
}

void TwzMyDropStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
    TwzDropStringGrid::SizeChanged(OldColCount, OldRowCount);
    // With no column beyond the first there are no date columns to number rows for.
    if (ColCount() <= startDateCol)
        return;
    for (int row = firstDateRow; row < RowCount(); ++row)
        SetCells(0, row, IntToStr(row));
    FitRowNumbers();
}

void TwzMyDropStringGrid::FontChanged() {
    TwzDropStringGrid::FontChanged();
    if (ColCount() > startDateCol)
        FitRowNumbers();
}

void TwzMyDropStringGrid::Loaded() {
    TwzDropStringGrid::Loaded();
    if (ColCount() > startDateCol)
        FitRowNumbers();
}

void TwzMyDropStringGrid::FitRowNumbers() {
    // Loaded calls this again once the stream is read.
    if (ComponentState().Contains(csLoading))
        return;
    // The number is drawn 2 pixels in from the cell's left edge.
    const int needed = Canvas()->TextWidth(IntToStr(RowCount() - 1)) + 3;
    // Widens only: a column already wide enough keeps its width, also after rows go.
    if (needed > ColWidths(0))
        SetColWidths(0, needed);
}

bool TwzMyDropStringGrid::ClipboardKey(int Key, TShiftState Shift) {
    // An open editor keeps these keys for its own text.
    if (EditorMode() && InplaceEditor() && InplaceEditor()->Visible())
        return false;
    // An exact match, so Ctrl+Shift+Z is not taken as Ctrl+Z.
    const bool ctrl = Shift == TShiftState{ssCtrl};
    if (ctrl && Key == 'C')
        CopySelection();
    else if (ctrl && Key == 'A')
        SetSelection({startDateCol, firstDateRow, endDateCol, RowCount() - 1});
    else if (ctrl && Key == 'V' && Options().Contains(goEditing))
        PasteBlock();
    else if (ctrl && Key == 'Z' && Options().Contains(goEditing))
        Undo();
    else if (Shift.Empty() && Key == VK_DELETE && Options().Contains(goEditing))
        ClearSelection();
    else
        return false;
    return true;
}

void TwzMyDropStringGrid::CopySelection() {
    const TGridRect r = Selection();
    if (r.Left <= startDateCol && r.Right >= endDateCol && r.Top <= firstDateRow &&
        r.Bottom >= RowCount() - 1) {
        SetClipboardText(DateTableText(Dates()));
        return;
    }
    String text;
    for (int row = r.Top; row <= r.Bottom; ++row) {
        for (int col = r.Left; col <= r.Right; ++col)
            text += (col > r.Left ? "\t" : "") + Cells(col, row);
        // A single cell is copied bare; a block ends each row with a line break, as in "a, tab, b,
        // newline".
        if (r.Top != r.Bottom || r.Left != r.Right)
            text += "\n";
    }
    SetClipboardText(text);
}

void TwzMyDropStringGrid::PasteBlock() {
    // The pasted rows are worked out before ChangeDates runs, so a refused block leaves the cells
    // and the undo list as they were.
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
        // Grid row 1 is entry 0, so the selection must lie below the header.
        TDateRow& dates = rows[row - firstDateRow];
        if (r.Left <= startDateCol)
            dates.Start.clear();
        if (r.Right >= endDateCol)
            dates.End.clear();
    }
    // The whole clear goes through one change, so one Ctrl+Z brings back all its cells.
    ChangeDates(rows);
}

void TwzMyDropStringGrid::Undo() {
    if (FUndo.empty()) {
        MessageBeep(0);
        return;
    }
    const TDateRows rows = std::move(FUndo.back());
    FUndo.pop_back();
    // Set directly, not through ChangeDates, which would push the undone state and make the next
    // Ctrl+Z swing back to it. The event still goes out, so the form saves the restored dates.
    SetDates(rows);
    Raise(OnDatesChanged, this);
}

void TwzMyDropStringGrid::ChangeDates(const TDateRows& Rows) {
    TDateRows before = Dates();
    // A change that alters nothing takes no undo step and raises no event.
    if (Rows == before)
        return;
    // At 100 steps the oldest is dropped, so after the 101st change the first can no longer be
    // undone.
    if (FUndo.size() == undoDepth)
        FUndo.erase(FUndo.begin());
    FUndo.push_back(std::move(before));
    SetDates(Rows);
    Raise(OnDatesChanged, this);
}
