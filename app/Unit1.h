#pragma once
// The main form: an empty strip at the top of the window (Panel1) and the grid filling the rest,
// laid out by Unit1.dfm; FormCreate puts the program's own grid in place of the layout's one.
//
// Columns 1 (start date) and 2 (end date) are date columns: a masked editor holding
// yyyy年MM月dd日, whose button (column 1: drop-down, also Alt+Down or Alt+Up; column 2:
// ellipsis, also Ctrl+Enter) opens the popup calendar below the cell on the editor's date, or
// closes it when it is open. A picked day is written into the editor; anything else that closes
// the popup leaves the editor's text as it was.

#include "components/wzCalendarFormUnit.h"
#include "components/wzDropStringGrid.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TPanel.h"

// The main form's working grid.
class TwzMyDropStringGrid : public TwzDropStringGrid {
    WZ_CLASS(TwzMyDropStringGrid, TwzDropStringGrid)

public:
    explicit TwzMyDropStringGrid(TComponent* AOwner) : TwzDropStringGrid(AOwner) {}

protected:
    // Whenever the editor is shown or moved: the caret after the text with nothing selected,
    // and the start-date column's pale green background.
    bool CanEditShow() override;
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

    TwzMyDropStringGrid* DropGrid() const { return wzDropGrid1; }
    TwzCalendarForm* CalendarForm() const { return CalForm; }

private:
    void GridGetEditStyle(TObject* Sender, int ACol, int ARow, TEditStyle& EditStyle);
    void GridGetEditMask(TObject* Sender, int ACol, int ARow, String& Value);
    void GridDropDownList(TObject* Sender, int ACol, int ARow, const TRect& ARect,
                          bool& DefaultAction);
    void GridEditButtonClick(TObject* Sender, int ACol, int ARow, const TRect& ARect);
    void CalFormClose(TObject* Sender, TCloseAction& Action);
    // Opens the popup below the cell on the editor's date, or closes it when it is open.
    void ToggleCalendar(TWinControl* Grid, const TRect& ARect);

    TwzMyDropStringGrid* wzDropGrid1 = nullptr;
    TwzCalendarForm* CalForm = nullptr;
};

extern TForm1* Form1;
