#pragma once
// The main form: an empty strip at the top of the window (Panel1) and the grid filling the rest,
// laid out by Unit1.dfm; FormCreate puts the program's own grid in place of the layout's one.
//
// Columns 1 (start date) and 2 (end date) are date columns: a masked editor holding
// yyyy年MM月dd日, whose button (column 1: drop-down, also Alt+Down or Alt+Up; column 2:
// ellipsis, also Ctrl+Enter) opens the popup calendar below the cell on the editor's date, or
// closes it when it is open. A picked day is written into the editor; anything else that closes
// the popup leaves the editor's text as it was.
//
// The grid's dates are kept in a file between runs (KeepDatesIn, Unit1Dates.cpp): every change
// that leaves the cells with other dates is saved at once.

#include "app/DateStore.h"
#include "components/wzCalendarFormUnit.h"
#include "components/wzDropStringGrid.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TForm.h"

#include <memory>

class THolidayFiles;

// The main form's working grid.
class TwzMyDropStringGrid : public TwzDropStringGrid {
    WZ_CLASS(TwzMyDropStringGrid, TwzDropStringGrid)

public:
    explicit TwzMyDropStringGrid(TComponent* AOwner) : TwzDropStringGrid(AOwner) {}

    // The dates the cells hold, a row per grid row below the header.
    TDateRows Dates() const;
    // Shows Rows, with as many grid rows as they need (the layout's four at least).
    void SetDates(const TDateRows& Rows);
    // The user changed the dates outside the editor: a paste, a clear, an undo.
    TNotifyEvent OnDatesChanged;

protected:
    // Whenever the editor is shown or moved: the caret after the text with nothing selected
    // (the whole text selected when a typed character opens it), and the start-date column's
    // pale green background.
    bool CanEditShow() override;
    // Tab and Shift+Tab go on to the next or the previous date cell (left to right, then the
    // next row) and open its editor, the whole text selected so that typing replaces it. Down
    // on the last row, or Enter closing its editor, adds an empty row below it.
    void KeyDown(int& Key, TShiftState Shift) override;
    // A whole date that does not exist (13月, 2月30日, year 0) is refused as a partly typed one is.
    String EditorRefusal() override;
    // The fixed column numbers the rows, and widens for the numbers when they need it: when
    // rows come, and when a new font draws them wider. A stream read fits them once, when it
    // is whole (Loaded), so that the width does not depend on the order of its properties.
    void SizeChanged(int OldColCount, int OldRowCount) override;
    void FontChanged() override;
    void Loaded() override;
    // A row whose end date lies before its start date is marked, never refused: both dates in
    // red, and a hint over them that says why.
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    String GetCellHint(int ACol, int ARow) override;
    // The mark follows the text typed into either cell of the row.
    void SetEditText(int ACol, int ARow, const String& Value) override;

private:
    void FitRowNumbers();
    // On a cell that is not being edited, as in a spreadsheet: Ctrl+C copies the selected cells
    // (Ctrl+A selects them all, and all of them copy as the kept file's text, header first),
    // Ctrl+V pastes a block from the current cell, Delete empties the selected cells, Ctrl+Z
    // undoes the last of these. True when Key was one of them.
    bool ClipboardKey(int Key, TShiftState Shift);
    void CopySelection();
    void PasteBlock();
    void ClearSelection();
    void Undo();
    // Shows Rows as a change of the user's that Ctrl+Z undoes.
    void ChangeDates(const TDateRows& Rows);

    std::vector<TDateRows> FUndo;

private:
    // A paste into a date cell's editor: a date in any form the date parser reads replaces the
    // editor's text with yyyy年MM月dd日; any other text is refused (a beep, nothing changes).
    void DateEditorPaste(TObject* Sender, String& Text, TPasteAction& Action);

public:
    // Why the open editor's value cannot be kept, empty when it can or when no editor shows.
    String OpenEditorRefusal();

private:
    bool PeriodReversed(int ARow) const;
};

class TForm1 : public TForm {
    WZ_CLASS(TForm1, TForm)

public:
    explicit TForm1(TComponent* AOwner);

    // Bound by name to the layout's components.
    TPanel* Panel1 = nullptr;
    // After FormCreate, the replacement grid, as wzDropGrid1.
    TStringGrid* StringGrid1 = nullptr;

    // The layout's OnCreate: runs once, after the whole layout has been read.
    void FormCreate(TObject* Sender);

    // Shows Store's dates in the grid, tells the user what Store has to say about its file (on
    // stderr and in a message box), and saves to it from now on. Read-only, the grid takes no
    // edits, since nothing entered could be kept.
    void KeepDatesIn(std::unique_ptr<TDateStore> Store);
    TDateStore* DateStore() const { return FDateStore.get(); }
    // Writes the cells' dates to the store when they differ from what it holds. A cell that is
    // no date (a partly typed one) keeps what the file held for it. A failure is reported once,
    // until a save succeeds.
    void SaveDates();

    // The calendar shows the holidays and the office's days off of Files (which must outlive
    // the form), read now and again whenever it opens after they changed; a file that cannot be
    // used is told as the dates' file is.
    void UseHolidayFiles(THolidayFiles& Files);

    TwzMyDropStringGrid* DropGrid() const { return wzDropGrid1; }
    TwzCalendarForm* CalendarForm() const { return CalForm; }

private:
    void GridGetEditStyle(TObject* Sender, int ACol, int ARow, TEditStyle& EditStyle);
    void GridGetEditMask(TObject* Sender, int ACol, int ARow, String& Value);
    void GridDropDownList(TObject* Sender, int ACol, int ARow, const TRect& ARect,
                          bool& DefaultAction);
    void GridEditButtonClick(TObject* Sender, int ACol, int ARow, const TRect& ARect);
    void CalFormClose(TObject* Sender, TCloseAction& Action);
    void GridSetEditText(TObject* Sender, int ACol, int ARow, const String& Value);
    void GridDatesChanged(TObject* Sender);
    // A close keeps the open editor's date, and asks before it drops one that cannot be kept.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // Opens the popup below the cell on the editor's date, or closes it when it is open.
    void ToggleCalendar(TWinControl* Grid, const TRect& ARect);
    void RefreshHolidayFiles();

    TwzMyDropStringGrid* wzDropGrid1 = nullptr;
    TwzCalendarForm* CalForm = nullptr;
    std::unique_ptr<TDateStore> FDateStore;
    TDateRows FSavedDates;
    String FSaveError;
    bool FCloseAgreed = false;
    THolidayFiles* FHolidayFiles = nullptr;
};

extern TForm1* Form1;
