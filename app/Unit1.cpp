#include "app/Unit1.h"

#include "components/wzChgCompo.h"
#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/DateConversion.h"
#include "platform/rtl/DateParser.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>

#include <string_view>

// Unit1.dfm, built into the program (see EmbedLayout.cmake).
extern const std::string_view Unit1Layout;

TForm1* Form1 = nullptr;

namespace {

constexpr int startDateCol = 1;
constexpr int endDateCol = 2;
const char* const dateMask = "!0000年00月00\\日;1; ";
const char* const dateFormat = "yyyy年MM月dd日";
constexpr TColor startDateBackground =
    static_cast<TColor>(13696474); // red 218, green 253, blue 208
const char* const impossibleDate = "日付が正しくありません。Esc キーで元に戻せます。";
const char* const reversedPeriod = "終了年月日が開始年月日より前です";
// Dates of a reversed period: a deeper red than clRed, which reads at 4.0 : 1 on the window
// colour; this one at 6.5 : 1.
constexpr TColor reversedPeriodColor = static_cast<TColor>(0x0000C0); // red 192, green 0, blue 0

bool isDateCol(int ACol) {
    return ACol == startDateCol || ACol == endDateCol;
}

} // namespace

WZ_REGISTER(TwzMyDropStringGrid) {}

WZ_REGISTER(TForm1) {
    Published.Field("Panel1", &TForm1::Panel1);
    Published.Field("StringGrid1", &TForm1::StringGrid1);
    Published.Method("FormCreate", &TForm1::FormCreate);
}

// The layout goes with the class, as a resource linked into the program does.
[[maybe_unused]] static const bool layoutRegistered =
    (RegisterComponentResource(TForm1::StaticClass(), Unit1Layout), true);

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

bool TwzMyDropStringGrid::CanEditShow() {
    const bool result = TwzDropStringGrid::CanEditShow();
    if (TwzInplaceEdit* editor = InplaceEditor()) {
        // A digit typed on a cell that is not being edited starts a new date over the old one,
        // as in a spreadsheet: the whole text stays selected for it. Escape brings it back.
        if (!ShowingEditorForChar())
            editor->SetSelStart(static_cast<int>(Utf8Length(editor->Text())));
        // Both date columns' buttons open the calendar, and a date pasted in any form goes in.
        editor->SetButtonName("カレンダーを開く");
        editor->OnPaste = isDateCol(Col())
                              ? TEditPasteEvent(this, &TwzMyDropStringGrid::DateEditorPaste)
                              : TEditPasteEvent();
        editor->Brush()->SetColor(Col() == startDateCol ? startDateBackground : clWindow);
    }
    return result;
}

void TwzMyDropStringGrid::KeyDown(int& Key, TShiftState Shift) {
    if (ClipboardKey(Key, Shift)) {
        Key = 0;
        return;
    }
    // Down on the last row goes on into a new empty row; Enter closing its editor adds one.
    const bool onLastRow = Shift.Empty() && Row() == RowCount() - 1;
    if (onLastRow && Key == VK_DOWN) {
        if (!EditorAllowsLeave()) {
            Key = 0;
            return;
        }
        SetRowCount(RowCount() + 1);
    }
    const bool closesLastRow = onLastRow && Key == VK_RETURN && EditorMode();
    const bool tab = Key == VK_TAB && !Shift.Contains(ssAlt) && !Shift.Contains(ssCtrl);
    const int fromCol = Col();
    const int fromRow = Row();
    if (!Survives([&] { TwzDropStringGrid::KeyDown(Key, Shift); }))
        return;
    if (closesLastRow && !EditorMode())
        SetRowCount(RowCount() + 1);
    if (!tab || (Col() == fromCol && Row() == fromRow))
        return;
    if (!Survives([&] { ShowEditor(); }))
        return;
    TwzInplaceEdit* editor = InplaceEditor();
    if (editor && editor->Visible())
        editor->SelectAll();
}

void TwzMyDropStringGrid::DateEditorPaste(TObject*, String& Text, TPasteAction& Action) {
    // A cell copied from a spreadsheet comes with a line break after it.
    for (char& c : Text)
        if (c == '\r' || c == '\n')
            c = ' ';
    TDateTime date = 0;
    if (!TryParseDate(Text, date)) {
        Action = TPasteAction::Refuse;
        return;
    }
    Text = FormatDateTime(dateFormat, date);
    Action = TPasteAction::Replace;
}

String TwzMyDropStringGrid::EditorRefusal() {
    String reason = TwzDropStringGrid::EditorRefusal();
    if (!reason.empty() || !isDateCol(Col()))
        return reason;
    TwzInplaceEdit* editor = InplaceEditor();
    TDateTime date = 0;
    // A blank mask is an empty cell, which may be left.
    if (editor && !editor->IsBlank() && !TryStrToDate(editor->Text(), date))
        return impossibleDate;
    return String();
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

void TwzMyDropStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    // On the highlight of a selection the text keeps the highlight's colour; the hint stays.
    const bool highlighted = AState.Contains(gdSelected) && !AState.Contains(gdFocused);
    if (isDateCol(ACol) && !highlighted && PeriodReversed(ARow))
        Canvas()->Font()->SetColor(reversedPeriodColor);
    TwzDropStringGrid::DrawCell(ACol, ARow, ARect, AState);
}

String TwzMyDropStringGrid::GetCellHint(int ACol, int ARow) {
    if (isDateCol(ACol) && PeriodReversed(ARow))
        return reversedPeriod;
    return TwzDropStringGrid::GetCellHint(ACol, ARow);
}

void TwzMyDropStringGrid::SetEditText(int ACol, int ARow, const String& Value) {
    if (!Survives([&] { TwzDropStringGrid::SetEditText(ACol, ARow, Value); }) || !isDateCol(ACol))
        return;
    InvalidateCell(startDateCol, ARow);
    InvalidateCell(endDateCol, ARow);
}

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
    if (isDateCol(ACol))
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
    if (!isDateCol(wzDropGrid1->Col()))
        return;
    TwzInplaceEdit* editor = wzDropGrid1->InplaceEditor();
    if (!editor || CalForm->KindOfClose() != TwzCalendarForm::ClosedByPick)
        return;
    editor->SetText(FormatDateTime(dateFormat, CalForm->Calendar->CalendarDate()));
}
