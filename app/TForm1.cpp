#include "app/TForm1.h"

#include "app/UserNotice.h"
#include "app/WindowPlace.h"
#include "components/holidays/THolidayFiles.h"
#include "components/wzChgCompo.h"
#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/DateConversion.h"
#include "platform/rtl/QuotedText.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"
#include "platform/ui/forms/TMonitor.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>

// Unit1.dfm, built into the program (see EmbedLayout.cmake).
extern const std::string_view Unit1Layout;

TForm1* Form1 = nullptr;

namespace {

constexpr int startDateCol = TwzMyDropStringGrid::StartDateCol;
constexpr int endDateCol = TwzMyDropStringGrid::EndDateCol;
const char* const dateMask = "!0000年00月00\\日;1; ";

} // namespace

WZ_REGISTER(TForm1) {
    Published.Field("Panel1", &TForm1::Panel1);
    Published.Field("StringGrid1", &TForm1::StringGrid1);
    Published.Method("FormCreate", &TForm1::FormCreate);
}

// The layout goes with the class, as a resource linked into the program does.
[[maybe_unused]] static const bool layoutRegistered =
    (RegisterComponentResource(TForm1::StaticClass(), Unit1Layout), true);

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

void TForm1::FormCreate(TObject*) {
    // The popup calendar, made once and hidden; it lives as long as the form.
    if (!CalForm) {
        CalForm = static_cast<TwzCalendarForm*>(TwzCalendarForm::StaticClass()->Create(this));
        CalForm->OnClose = TCloseEvent(this, &TForm1::CalFormClose);
    }

    // The program's grid in place of the layout's, keeping its place, font and tab order.
    wzDropGrid1 = ChangeComponent<TwzMyDropStringGrid>(StringGrid1);
    // Tab goes from date cell to date cell; the grid is the form's only control.
    wzDropGrid1->SetOptions(wzDropGrid1->Options() + TGridOptions{goEditing, goTabs});
    wzDropGrid1->SetDefaultDrawing(true);
    wzDropGrid1->SetDefaultColWidth(130);
    wzDropGrid1->SetDefaultRowHeight(24); // also row 1, 25 high in the layout
    wzDropGrid1->SetColWidths(0, 10);
    wzDropGrid1->SetFixedCols(1);
    wzDropGrid1->SetFixedRows(1);
    wzDropGrid1->SetColCount(3);
    wzDropGrid1->SetRowCount(4);
    wzDropGrid1->SetCells(1, 0, "開始年月日");
    wzDropGrid1->SetCells(2, 0, "終了年月日");
    wzDropGrid1->SetInplaceButtonWidth(18);
    wzDropGrid1->SetDropListRowCount(10);
    wzDropGrid1->SetDropListItemHeight(17);
    wzDropGrid1->SetDropListColor(clWindow);
    // Wide enough that a scroll bar, when rows come, takes no room from the date columns.
    SetClientWidth(std::max(ClientWidth(), wzDropGrid1->WidthForColumns()));

    // The date columns' handlers.
    wzDropGrid1->OnGetEditMask = TGetEditEvent(this, &TForm1::GridGetEditMask);
    wzDropGrid1->SetOnGetEditStyle(TGetEditStyleEvent(this, &TForm1::GridGetEditStyle));
    wzDropGrid1->SetOnEditButtonClick(
        TOnGridEditButtonClickEvent(this, &TForm1::GridEditButtonClick));
    wzDropGrid1->SetOnDropDownList(TOnGridDropDownEvent(this, &TForm1::GridDropDownList));

    // Every change of a cell's text, typed or picked, may leave other dates to keep.
    wzDropGrid1->OnSetEditText = TSetEditEvent(this, &TForm1::GridSetEditText);
    wzDropGrid1->OnDatesChanged = TNotifyEvent(this, &TForm1::GridDatesChanged);
    OnCloseQuery = TCloseQueryEvent(this, &TForm1::FormCloseQuery);
}

void TForm1::GridGetEditStyle(TObject*, int ACol, int, TEditStyle& EditStyle) {
    if (ACol == startDateCol)
        EditStyle = esPickList;
    else if (ACol == endDateCol)
        EditStyle = esEllipsis;
}

void TForm1::GridGetEditMask(TObject*, int ACol, int, String& Value) {
    if (TwzMyDropStringGrid::IsDateCol(ACol))
        Value = dateMask;
}

void TForm1::GridDropDownList(TObject* Sender, int ACol, int, const TRect& ARect,
                              bool& DefaultAction) {
    if (ACol != startDateCol)
        return;
    DefaultAction = false; // the popup calendar in place of the pick list
    ToggleCalendar(dynamic_cast<TWinControl*>(Sender), ARect);
}

void TForm1::GridEditButtonClick(TObject* Sender, int ACol, int, const TRect& ARect) {
    if (ACol == endDateCol)
        ToggleCalendar(dynamic_cast<TWinControl*>(Sender), ARect);
}

void TForm1::ToggleCalendar(TWinControl* Grid, const TRect& ARect) {
    // A second press on the button: the popup lost the activation to it and stayed open, the
    // cursor being in the button's strip; it closes now, with nothing to write.
    if (CalForm->Visible()) {
        CalForm->Close();
        return;
    }
    RefreshHolidayFiles();
    CalForm->ShowPopUp(Grid, ARect.Left, ARect.Bottom, ARect.Bottom - ARect.Top);
    if (TwzInplaceEdit* editor = wzDropGrid1->InplaceEditor()) {
        TDateTime date = 0;
        // Text that is no whole date (the unfilled mask, a partly typed one) opens on today.
        if (!TryStrToDate(editor->Text(), date))
            date = std::trunc(Now());
        CalForm->Calendar->SetCalendarDate(date);
    }
    TRect buttonStrip = ARect;
    buttonStrip.Left = ARect.Right - wzDropGrid1->InplaceButtonWidth();
    CalForm->SetExceptRect(Grid, buttonStrip);
}

void TForm1::CalFormClose(TObject*, TCloseAction&) {
    if (!TwzMyDropStringGrid::IsDateCol(wzDropGrid1->Col()))
        return;
    TwzInplaceEdit* editor = wzDropGrid1->InplaceEditor();
    if (!editor || CalForm->KindOfClose() != TwzCalendarForm::ClosedByPick)
        return;
    editor->SetText(DateCellText(CalForm->Calendar->CalendarDate()));
}

// ---- keeping the dates: the grid's cells to and from the kept file ---------------------

namespace {

// A cell as the file keeps it: its date, or what the file held when the cell holds no date (a
// blank inside the text is a position of the editor's mask not yet filled).
String keptCell(const String& cell, const String& saved) {
    TDateTime date = 0;
    if (cell.empty())
        return cell;
    return TryStrToDate(cell, date) ? DateCellText(date) : saved;
}

} // namespace

void TForm1::KeepDatesIn(std::unique_ptr<TDateStore> Store) {
    FDateStore = std::move(Store);
    FSavedDates = FDateStore->Rows();
    wzDropGrid1->SetDates(FSavedDates);
    if (FDateStore->ReadOnly()) {
        wzDropGrid1->SetOptions(wzDropGrid1->Options() - TGridOptions{goEditing});
        wzDropGrid1->SetColor(clBtnFace);
        wzDropGrid1->OnKeyDown = TKeyEvent(this, &TForm1::GridKeyDown);
        wzDropGrid1->OnKeyPress = TKeyPressEvent(this, &TForm1::GridKeyPress);
        SetCaption(Caption() + "（読み取り専用）");
        FOffsetOnShow = FDateStore->InUse();
    } else if (!FDateStore->Saves()) {
        SetCaption(Caption() + "（保存されません）");
    }
    if (!FDateStore->Notice().empty())
        TellUser(this,
                 FDateStore->Notice() + (FDateStore->QuotedInFull().empty()
                                             ? String()
                                             : "\n" + FDateStore->QuotedInFull()),
                 FDateStore->ShownNotice());
}

void TForm1::DoShow() {
    TForm::DoShow();
    if (!FOffsetOnShow)
        return;
    FOffsetOnShow = false;
    // As a window manager cascades a second window: down and right by about a title bar, or
    // up and left where that would leave the work area.
    constexpr int offset = 32;
    const TRect area = Screen->MonitorFromPoint({Left(), Top()})->WorkareaRect();
    const int dx = Left() + Width() + offset <= area.Right ? offset : -offset;
    const int dy = Top() + Height() + offset <= area.Bottom ? offset : -offset;
    SetBounds(Left() + dx, Top() + dy, Width(), Height());
}

// The keys that would change a cell: typing, Delete and Backspace, F2, the paste, cut and
// undo keys.
void TForm1::GridKeyDown(TObject*, int& Key, TShiftState Shift) {
    const bool ctrl = Shift == TShiftState{ssCtrl};
    const bool changes = (Shift.Empty() && (Key == VK_DELETE || Key == VK_BACK || Key == VK_F2)) ||
                         (ctrl && (Key == 'V' || Key == 'X' || Key == 'Z' || Key == 'Y')) ||
                         (Shift == TShiftState{ssShift} && Key == VK_INSERT);
    if (changes)
        TellReadOnly();
}

void TForm1::GridKeyPress(TObject*, Char& Key) {
    if (Key >= U' ' && Key != 0x7F)
        TellReadOnly();
}

void TForm1::TellReadOnly() {
    MessageBeep(0);
    if (FReadOnlyTold)
        return;
    FReadOnlyTold = true;
    (new TMessageForm(Application, Application->Title(),
                      "このウィンドウは読み取り専用のため、日付を変えられません。" +
                          FDateStore->ShownNotice()))
        ->Show();
}

namespace {

// The grid's dates as the file would keep them.
TDateRows keptDates(const TDateRows& cells, const TDateRows& saved) {
    TDateRows kept = cells;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const TDateRow was = i < saved.size() ? saved[i] : TDateRow();
        kept[i] = {keptCell(kept[i].Start, was.Start), keptCell(kept[i].End, was.End)};
    }
    while (!kept.empty() && kept.back().Empty())
        kept.pop_back();
    return kept;
}

} // namespace

bool TForm1::UnsavedDates() const {
    return keptDates(wzDropGrid1->Dates(), FSavedDates) != FSavedDates;
}

void TForm1::SaveDates() {
    if (!FDateStore || !FDateStore->Saves())
        return;
    const TDateRows kept = keptDates(wzDropGrid1->Dates(), FSavedDates);
    if (kept == FSavedDates)
        return;
    try {
        FDateStore->Save(kept);
        FSavedDates = kept;
        FSaveError.clear();
    } catch (const EFileError& e) {
        if (e.Message() != FSaveError)
            TellUser(this, e.Message() + "; the dates are not saved",
                     "日付を保存できません（" + ShortenedText(e.Message(), 200) +
                         "）。保存できるようになるまで、変更はこのウィンドウにだけ残ります。");
        FSaveError = e.Message();
    }
}

namespace {

bool userAgrees(const String& question) {
    return MessageDlg(Application->Title(), question, {{"はい", mrYes}, {"いいえ", mrNo}}, 1) ==
           mrYes;
}

} // namespace

// The grid's parent-form hook has closed and reopened the editor before this runs, so a date
// typed into the open editor is in its cell, and saved, by now. The hook asks before the
// platform's close does, so one close asks twice: the user is asked once.
void TForm1::SessionEnds(TObject*) {
    if (FDateStore && !FDateStore->ReadOnly() && !wzDropGrid1->OpenEditorRefusal().empty()) {
        char stamp[32];
        const std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const String note = FDateStore->Path() + ".partial-" + stamp;
        try {
            WriteFileAtomically(note, DateTableText(wzDropGrid1->Dates()));
            FPartialNote = note;
            std::fprintf(stderr, "%s: the session ends: a date partly typed is kept in %s\n",
                         Application->Title().c_str(), note.c_str());
        } catch (const EFileError& e) {
            std::fprintf(stderr, "%s: the session ends: a date partly typed is lost: %s\n",
                         Application->Title().c_str(), e.what());
        }
    }
    SaveDates();
    FCloseAgreed = true;
    Application->Terminate();
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose) {
    if (FCloseAgreed)
        return;
    if (!wzDropGrid1->OpenEditorRefusal().empty() &&
        !userAgrees("入力中の日付は不完全です。破棄して閉じますか？")) {
        CanClose = false;
        return;
    }
    SaveDates();
    if (FDateStore && !FDateStore->ReadOnly() && !FDateStore->Saves() && UnsavedDates() &&
        !userAgrees("入力した日付は保存されていません（" + FDateStore->UnsavedReason() +
                    "）。閉じると失われます。閉じますか？")) {
        CanClose = false;
        return;
    }
    if (!FSaveError.empty() &&
        !userAgrees("日付を保存できません（" + FSaveError + "）。保存せずに閉じますか？")) {
        CanClose = false;
        return;
    }
    FCloseAgreed = true;
    KeepPlace();
}

// ---- the window's place, kept between runs ---------------------------------------------

void TForm1::KeepPlaceIn(const String& Path) {
    FPlacePath = Path;
    const std::optional<TWindowPlace> kept = ReadWindowPlace(Path);
    if (!kept)
        return;
    const TSize layout{ClientWidth(), ClientHeight()};
    SetClientWidth(kept->Client.cx);
    SetClientHeight(kept->Client.cy);
    std::vector<TRect> areas;
    for (int i = 0; TMonitor* monitor = Screen->Monitors(i); ++i)
        areas.push_back(monitor->WorkareaRect());
    // The frame as the form expects it around the client area.
    const TPoint origin = ClientOrigin();
    const TRect outer = Bounds(kept->TopLeft.X - (origin.X - Left()),
                               kept->TopLeft.Y - (origin.Y - Top()), Width(), Height());
    if (const std::optional<TPoint> at = PlaceOnScreens(outer, areas)) {
        SetPosition(poDesigned);
        SetBounds(at->X, at->Y, Width(), Height());
        return;
    }
    // Larger than every screen now: the layout's size, centred as at a first start.
    SetClientWidth(layout.cx);
    SetClientHeight(layout.cy);
}

void TForm1::KeepPlace() {
    // A second, read-only window leaves the place to the window that keeps the dates.
    if (FPlacePath.empty() || (FDateStore && FDateStore->ReadOnly()))
        return;
    try {
        WriteWindowPlace(FPlacePath, {ClientOrigin(), {ClientWidth(), ClientHeight()}});
    } catch (const EFileError& e) {
        // Only the next start's place is lost; the dates are not.
        std::fprintf(stderr, "wz-date-entry: the window's place is not kept: %s\n", e.what());
    }
}

void TForm1::GridSetEditText(TObject*, int, int, const String&) {
    SaveDates();
}

void TForm1::GridDatesChanged(TObject*) {
    SaveDates();
}

// ---- the holiday files: the calendar asks them, looked at again each time it opens -----

void TForm1::UseHolidayFiles(THolidayFiles& Files) {
    FHolidayFiles = &Files;
    CalForm->SetHolidaySource(&Files.Source());
    RefreshHolidayFiles();
}

void TForm1::RefreshHolidayFiles() {
    if (!FHolidayFiles)
        return;
    for (const TDayFileNotice& notice : FHolidayFiles->Refresh())
        TellUser(this, notice.Line, notice.Message);
}
