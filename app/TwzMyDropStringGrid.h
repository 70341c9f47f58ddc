#pragma once
// The main form's working grid, a drop-down string grid of dates: a start date and an end date
// in each row, the rows numbered in the fixed column.
//
// Columns 1 (start date) and 2 (end date) are date columns: a masked editor holding
// yyyy年MM月dd日, whose button (column 1: drop-down; column 2: ellipsis) opens the popup
// calendar, which the form shows; in both columns Alt+Down, Alt+Up and Ctrl+Enter do too, on
// a selected cell as in its editor. On cells that are
// not being edited the keys work as in a spreadsheet (ClipboardKey).

#include "app/DateTable.h"
#include "components/wzDropStringGrid.h"

#include <vector>

class TwzMyDropStringGrid : public TwzDropStringGrid {
    WZ_CLASS(TwzMyDropStringGrid, TwzDropStringGrid)

public:
    explicit TwzMyDropStringGrid(TComponent* AOwner) : TwzDropStringGrid(AOwner) {}

    static constexpr int StartDateCol = 1;
    static constexpr int EndDateCol = 2;
    static bool IsDateCol(int ACol) { return ACol == StartDateCol || ACol == EndDateCol; }
    // The narrowest a date column gets: as wide as the layout makes it.
    static constexpr int DateColWidth = 130;
    // The client width the grid needs for its columns beside a vertical scroll bar.
    int WidthForColumns() const;

    // The dates the cells hold, a row per grid row below the header.
    TDateRows Dates() const;
    // Shows Rows, with as many grid rows as they need (the layout's four at least).
    void SetDates(const TDateRows& Rows);
    // The user changed the dates outside the editor: a paste, a clear, an undo.
    TNotifyEvent OnDatesChanged;
    // Why the open editor's value cannot be kept, empty when it can or when no editor shows.
    String OpenEditorRefusal();

protected:
    // Whenever the editor is shown or moved: the caret after the text with nothing selected
    // (the whole text selected when a typed character opens it), and the start-date column's
    // pale green background.
    bool CanEditShow() override;
    // Tab and Shift+Tab go on to the next or the previous date cell (left to right, then the
    // next row) and open its editor, the whole text selected so that typing replaces it. Enter
    // closing the editor goes on down the column (Shift+Enter up), as in a spreadsheet; Down or
    // Enter on the last row adds an empty row below it.
    void KeyDown(int& Key, TShiftState Shift) override;
    // A typed or picked date is one step that Ctrl+Z takes back, as a paste is.
    void EditCommitted(int ACol, int ARow, const String& Original) override;
    // A whole date that does not exist (13月, 2月30日, year 0) is refused as a partly typed one is.
    String EditorRefusal() override;
    // The fixed column numbers the rows, and widens for the numbers when they need it: when
    // rows come, and when a new font draws them wider. Not while a stream is read: its
    // widths are the ones it was written with, whatever the order of its properties.
    void SizeChanged(int OldColCount, int OldRowCount) override;
    void FontChanged() override;
    // The date columns share the width the grid has, never narrower than DateColWidth.
    void Resize() override;
    // A row whose end date lies before its start date is marked, never refused: both dates in
    // red, and a hint over them that says why.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    String GetCellHint(int ACol, int ARow) override;
    // The mark follows the text typed into either cell of the row.
    void SetEditText(int ACol, int ARow, const String& Value) override;

private:
    void FitRowNumbers();
    void FitDateColumns();
    // On a cell that is not being edited, as in a spreadsheet: Ctrl+C copies the selected cells
    // (Ctrl+A selects them all, and all of them copy as the kept file's text, header first),
    // Ctrl+V pastes a block from the current cell, Delete empties the selected cells, Ctrl+Z
    // undoes the last of these or of the edits, Ctrl+Y (or Ctrl+Shift+Z) redoes what it undid.
    // True when Key was one of them.
    bool ClipboardKey(int Key, TShiftState Shift);
    void CopySelection();
    void PasteBlock();
    void ClearSelection();
    // Takes the last step of From back (an undo, or a redo), keeping the dates of now in To.
    void Undo(std::vector<TDateRows>& From, std::vector<TDateRows>& To);
    static void Remember(std::vector<TDateRows>& Steps, TDateRows Rows);
    // The current cell goes to the first cell that the step changed, so the user sees it.
    void GoToFirstChange(const TDateRows& Before, const TDateRows& After);
    // Shows Rows as a change of the user's that Ctrl+Z undoes.
    void ChangeDates(const TDateRows& Rows);
    // Alt+Down, Alt+Up, Ctrl+Enter: the editor opens if it is not open, and the calendar.
    static bool OpensCalendar(int Key, TShiftState Shift);
    void OpenCalendar();
    // After Enter closed the editor: the next row of the column, a new one after the last.
    void MoveAfterCommit(bool Up);

    // A paste into a date cell's editor: a date in any form the date parser reads replaces the
    // editor's text with yyyy年MM月dd日; any other text is refused: a beep, and the parser's
    // reason below the editor, as for a date typed there.
    void DateEditorPaste(TObject* Sender, String& Text, TPasteAction& Action);
    bool PeriodReversed(int ARow) const;
    // The editor's background in the current column: the start column's green kept readable
    // under the editor's text (KeepContrast), the window colour elsewhere.
    TColor EditorBackground(TwzInplaceEdit& Editor) const;

    // The dates before each step, the newest last, and after each step undone.
    std::vector<TDateRows> FUndo;
    std::vector<TDateRows> FRedo;
};
