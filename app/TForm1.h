#pragma once
// The main form: an empty strip at the top of the window (Panel1) and the grid filling the rest,
// laid out by Unit1.dfm; FormCreate puts the program's own grid (TwzMyDropStringGrid) in place
// of the layout's one.
//
// The button of a date cell's editor opens the popup calendar below the cell on the editor's
// date, or closes it when it is open. A picked day is written into the editor; anything else
// that closes the popup leaves the editor's text as it was.
//
// The grid's dates are kept in a file between runs (KeepDatesIn): every change that leaves the
// cells with other dates is saved at once.

#include "app/DateStore.h"
#include "app/TwzMyDropStringGrid.h"
#include "components/wzCalendarFormUnit.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TForm.h"

#include <memory>

class THolidayFiles;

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
    // edits, since nothing entered could be kept: its cells are drawn on the colour of a
    // read-only field, the title says 「（読み取り専用）」, the first key that would change a
    // cell says why, and the window, when another has the file, opens offset from where that
    // one opens. A store that cannot save takes edits, says 「（保存されません）」 in the
    // title, and a close asks before dates entered are dropped.
    void KeepDatesIn(std::unique_ptr<TDateStore> Store);
    TDateStore* DateStore() const { return FDateStore.get(); }
    // Writes the cells' dates to the store when they differ from what it holds. A cell that is
    // no date (a partly typed one) keeps what the file held for it. A failure is reported once,
    // until a save succeeds.
    void SaveDates();
    // The session ends (SIGTERM, SIGHUP; Application.OnInterrupt): the whole dates are saved,
    // a date only partly typed is kept aside in a note beside the file
    // (dates.tsv.partial-YYYYMMDD-HHMMSS: the grid's dates as they stood, that one included),
    // and the program ends without asking.
    void SessionEnds(TObject* Sender);
    // Where SessionEnds kept a partly typed date; empty when it kept none.
    const String& PartialNote() const { return FPartialNote; }

    // The calendar shows the holidays and the office's days off of Files (which must outlive
    // the form), read now and again whenever it opens after they changed; a file that cannot be
    // used is told as the dates' file is.
    void UseHolidayFiles(THolidayFiles& Files);

    // The window comes back where and as large as it was (WindowPlace.h), kept at Path, on a
    // screen where it fits; its place and size are kept there again when it closes.
    void KeepPlaceIn(const String& Path);

    TwzMyDropStringGrid* DropGrid() const { return wzDropGrid1; }
    TwzCalendarForm* CalendarForm() const { return CalForm; }

protected:
    // A read-only window on a file another window has moves off that one's place.
    void DoShow() override;

private:
    void GridGetEditStyle(TObject* Sender, int ACol, int ARow, TEditStyle& EditStyle);
    void GridGetEditMask(TObject* Sender, int ACol, int ARow, String& Value);
    void GridDropDownList(TObject* Sender, int ACol, int ARow, const TRect& ARect,
                          bool& DefaultAction);
    void GridEditButtonClick(TObject* Sender, int ACol, int ARow, const TRect& ARect);
    void CalFormClose(TObject* Sender, TCloseAction& Action);
    void GridSetEditText(TObject* Sender, int ACol, int ARow, const String& Value);
    void GridDatesChanged(TObject* Sender);
    // Read-only: the keys that would change a cell say why, once.
    void GridKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void GridKeyPress(TObject* Sender, char32_t& Key);
    void TellReadOnly();
    // Dates in the grid that the store does not hold.
    bool UnsavedDates() const;
    // A close keeps the open editor's date, and asks before it drops one that cannot be kept.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // Opens the popup below the cell on the editor's date, or closes it when it is open.
    void ToggleCalendar(TWinControl* Grid, const TRect& ARect);
    void RefreshHolidayFiles();
    void KeepPlace();

    TwzMyDropStringGrid* wzDropGrid1 = nullptr;
    TwzCalendarForm* CalForm = nullptr;
    std::unique_ptr<TDateStore> FDateStore;
    TDateRows FSavedDates;
    String FSaveError;
    bool FCloseAgreed = false;
    bool FReadOnlyTold = false;
    bool FOffsetOnShow = false;
    String FPartialNote;
    THolidayFiles* FHolidayFiles = nullptr;
    String FPlacePath;
};

extern TForm1* Form1;
