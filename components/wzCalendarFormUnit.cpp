#include "components/wzCalendarFormUnit.h"

#include "components/wzChgCompo.h"
#include "platform/core/ComponentStreaming.h"
#include "platform/rtl/EraDate.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/forms/PopupPosition.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/graphics/ColorContrast.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>
#include <cmath>
#include <string_view>

// wzCalendarFormUnit.dfm, built into the library (see cmake/EmbedLayout.cmake).
extern const std::string_view wzCalendarFormLayout;

namespace {

constexpr TColor saturdayColor = static_cast<TColor>(13133333); // red 21, green 102, blue 200
// Sundays and holidays on the selected day: pure red reads at 4.0 : 1 on the window colour,
// this deeper red at 6.5 : 1.
constexpr TColor selectedRed = static_cast<TColor>(0x0000C0); // red 192, green 0, blue 0
constexpr int selectionFrameWidth = 2;
// The office's days off: a pale amber under the text (black, the deeper red and the Saturday
// blue all read at 5 : 1 or more on it), and a dark orange triangle in the top-right corner,
// which tells them apart without the colour and stands at 3.5 : 1 against the tint.
constexpr TColor dayOffBackground = static_cast<TColor>(0xCDF3FF); // red 255, green 243, blue 205
constexpr TColor dayOffMarkColor = static_cast<TColor>(0x0066CC);  // red 204, green 102, blue 0
constexpr int dayOffMarkSize = 7;
// Today's day number is underlined, this thick, a pixel below it: a mark of shape, not of colour.
constexpr int todayMarkThickness = 2;
constexpr int keyEnter = 13;
constexpr int keyEscape = 27;
// 今日's key: a letter, which neither picking nor moving in the month grid uses.
constexpr int keyToday = 'T';

bool isArrowKey(int Key) {
    return Key == VK_LEFT || Key == VK_UP || Key == VK_RIGHT || Key == VK_DOWN;
}

// The era years the month of ADate lies in: one, or two in the month an era began; empty
// before 1873, which has no era dates.
String eraYearsOfMonth(TDateTime ADate) {
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    TEraDate first, last;
    if (!TryDateToEraDate(EncodeDate(year, month, 1), first) ||
        !TryDateToEraDate(EncodeDate(year, month, DaysInAMonth(year, month)), last))
        return String();
    String text = EraYearText(first.Era, first.Year);
    if (last.Era != first.Era)
        text += " / " + EraYearText(last.Era, last.Year);
    return text;
}

} // namespace

WZ_REGISTER(TwzCalendarFormCalendar) {}

WZ_REGISTER(TwzCalendarForm) {
    Published.Field("Panel", &TwzCalendarForm::Panel);
    Published.Field("btnPrevYear", &TwzCalendarForm::btnPrevYear);
    Published.Field("btnPrevMonth", &TwzCalendarForm::btnPrevMonth);
    Published.Field("btnToday", &TwzCalendarForm::btnToday);
    Published.Field("btnNextMonth", &TwzCalendarForm::btnNextMonth);
    Published.Field("btnNextYear", &TwzCalendarForm::btnNextYear);
    Published.Field("Calendar", &TwzCalendarForm::Calendar);
    Published.Method("btnMoveYearMonthClick", &TwzCalendarForm::btnMoveYearMonthClick);
}

[[maybe_unused]] static const bool layoutRegistered =
    (RegisterComponentResource(TwzCalendarForm::StaticClass(), wzCalendarFormLayout), true);

// ---- the month grid ----------------------------------------------------------------------

void TwzCalendarFormCalendar::DrawCell(int ACol, int ARow, const TRect& ARect,
                                       TGridDrawState AState) {
    const int start = StartOfWeek();
    const int sundayCol = start == 0 ? 0 : 7 - start;
    TFont* font = Canvas()->Font();
    const bool fixed = AState.Contains(gdFixed);
    const bool selected = AState.Contains(gdSelected) && !fixed;
    TDateTime date = 0;
    String name;
    const bool isDay = !fixed && DateAt(ACol, ARow, date);
    const bool dayOff = isDay && Days().IsDayOff(date, name);
    // On a desktop's palette the tint keeps the text's contrast, and each colour below keeps
    // its own against what lies behind it.
    const TColor tint = KeepContrast(dayOffBackground, clWindowText);
    const TColor background = dayOff ? tint : fixed ? clBtnFace : Color();
    if (selected) {
        PaintSelectedDay(ARect, background);
    } else if (dayOff) {
        Canvas()->Brush()->SetColor(tint);
        Canvas()->FillRect(ARect);
    }
    TColor text = font->Color();
    if (ACol == sundayCol)
        text = clRed;
    if (ACol == 6 - start)
        text = saturdayColor;
    if (isDay && Days().IsHoliday(date, name))
        text = clRed;
    if ((selected || dayOff) && text == clRed)
        text = selectedRed;
    font->SetColor(KeepContrast(text, background));
    TCalendar::DrawCell(ACol, ARow, ARect, AState);
    if (dayOff)
        PaintDayOffMark(ARect, tint);
    if (isDay && date == std::trunc(Now()))
        PaintTodayMark(ARect, CellText(ACol, ARow));
}

void TwzCalendarFormCalendar::PaintTodayMark(const TRect& ARect, const String& Text) {
    // Under the number as TCalendar::DrawCell centres it, in the number's own colour.
    TCanvas* canvas = Canvas();
    const int width = canvas->TextWidth(Text);
    const int height = canvas->TextHeight(Text);
    const int left = ARect.Left + (ARect.Width() - width) / 2;
    const int top = ARect.Top + (ARect.Height() - height) / 2 + height + 1;
    canvas->Brush()->SetColor(canvas->Font()->Color());
    canvas->FillRect({left, top, left + width, std::min(top + todayMarkThickness, ARect.Bottom)});
}

void TwzCalendarFormCalendar::PaintSelectedDay(const TRect& ARect, TColor Background) {
    // No colour of text reads well on the highlight (white itself only reaches 4.5 : 1), so the
    // selected day keeps its own background inside a frame of the highlight, and its text the
    // weekday's colours.
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(KeepContrast(clHighlight, Background, TDrawnAs::Mark));
    canvas->FillRect(ARect);
    const int w = selectionFrameWidth;
    const TRect inner{ARect.Left + w, ARect.Top + w, ARect.Right - w, ARect.Bottom - w};
    canvas->Brush()->SetColor(Background);
    canvas->FillRect(inner);
    canvas->Font()->SetColor(clWindowText);
}

void TwzCalendarFormCalendar::PaintDayOffMark(const TRect& ARect, TColor Tint) {
    // A right triangle with its right angle in the corner, one row of pixels at a time; on the
    // selected day inside the highlight's frame.
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(KeepContrast(dayOffMarkColor, Tint, TDrawnAs::Mark));
    const int right = ARect.Right - selectionFrameWidth;
    const int top = ARect.Top + selectionFrameWidth;
    for (int row = 0; row < dayOffMarkSize; ++row)
        canvas->FillRect({right - dayOffMarkSize + row, top + row, right, top + row + 1});
}

const THolidaySource& TwzCalendarFormCalendar::Days() const {
    return FCalForm ? FCalForm->HolidaySource() : THolidaySource::RulesOnly();
}

String TwzCalendarFormCalendar::GetCellHint(int ACol, int ARow) {
    TDateTime date = 0;
    if (!DateAt(ACol, ARow, date))
        return String();
    String hint, name;
    const auto add = [&hint](const String& part) { hint += (hint.empty() ? "" : " ") + part; };
    if (date == std::trunc(Now()))
        add("今日");
    if (TEraDate eraDate; TryDateToEraDate(date, eraDate))
        add(EraDateText(eraDate));
    if (Days().IsHoliday(date, name))
        add(name);
    if (Days().IsDayOff(date, name))
        add(name == DefaultDayOffName ? name : name + "（" + String(DefaultDayOffName) + "）");
    return hint;
}

void TwzCalendarFormCalendar::Click() {
    FCalForm->FKindOfClose = TwzCalendarForm::ClosedByPick;
    if (FCanClose) {
        // The day is taken before the popup closes: its OnClose reads it.
        SetDay(DayAt(Col(), Row()));
        FCalForm->Close();
    }
    TCalendar::Click();
}

void TwzCalendarFormCalendar::KeyDown(int& Key, TShiftState Shift) {
    if (Key == keyEnter) {
        FCalForm->FKindOfClose = TwzCalendarForm::ClosedByPick;
        FCalForm->Close();
    } else if (Key == keyEscape) {
        FCalForm->FKindOfClose = TwzCalendarForm::ClosedByDismissal;
        FCalForm->Close();
    }
    if (!isArrowKey(Key)) {
        FCanClose = true;
        // A key no rule of the grid's gives a meaning: it turns the month or the year.
        if (TSpeedButton* button = FCalForm->ButtonOfKey(Key, Shift)) {
            button->Click();
            Key = 0;
            return;
        }
        TCalendar::KeyDown(Key, Shift);
        return;
    }
    // The Click of an arrow's step comes inside the base's KeyDown, whether the step moved
    // within the month, into another one or nowhere: it only moves. Any later Click picks.
    const TScopeGuard pickAgain([this] { FCanClose = true; });
    FCanClose = false;
    TCalendar::KeyDown(Key, Shift);
}

void TwzCalendarFormCalendar::Change() {
    TCalendar::Change();
    if (!FCalForm)
        return;
    FCalForm->ShowMonthCaption();
}

// ---- the popup form ----------------------------------------------------------------------

void TwzCalendarForm::CreateParams(TCreateParams& Params) {
    TForm::CreateParams(Params);
    FhActivePrevForm = Application->ActiveFormHandle();
    // Every frame bit of the inherited style goes: no caption bar, a one-pixel border.
    Params.Style = WS_POPUP | WS_BORDER;
    Params.ExStyle |= WS_EX_TOPMOST;
    Params.WindowClass.style |= CS_DROPSHADOW;
}

void TwzCalendarForm::DoCreate() {
    TForm::DoCreate();
    FwzCalendar = ChangeComponent<TwzCalendarFormCalendar>(Calendar);
    SetColor(FwzCalendar->Color());
    const int buttonTop = Panel->Height() + FwzCalendar->Height() + 6;
    FwzCalendar->SetAlign(alNone);
    FwzCalendar->FCalForm = this;
    FwzCalendar->FCanClose = true;
    // One pixel wider than the client area on each side: its side border lines fall outside.
    FwzCalendar->SetBounds(-1, Panel->Height(), ClientWidth() + 2, FwzCalendar->Height());
    PlaceButtons(buttonTop);
    for (TSpeedButton* button : {btnPrevYear, btnPrevMonth, btnToday, btnNextMonth, btnNextYear})
        FButtonRow.Add(button);
    SetRectEmpty(FExceptRect);
    FPanelFormatDate = "yyyy年 M月";
    Panel->SetShowHint(true);
    ShowMonthCaption();
}

void TwzCalendarForm::PlaceButtons(int ATop) {
    auto place = [ATop](TSpeedButton* Button, int ALeft) {
        Button->SetBounds(ALeft, ATop, Button->Width(), Button->Height());
    };
    place(btnPrevYear, 3);
    place(btnPrevMonth, btnPrevYear->Left() + btnPrevYear->Width() + 2);
    place(btnNextYear, ClientWidth() - 3 - btnNextYear->Width());
    place(btnNextMonth, btnNextYear->Left() - 2 - btnNextMonth->Width());
    place(btnToday, (ClientWidth() - btnToday->Width()) / 2 + 1);
}

void TwzCalendarForm::ShowMonthCaption() {
    if (!Panel || !FwzCalendar)
        return;
    Panel->SetCaption(FormatDateTime(FPanelFormatDate, FwzCalendar->CalendarDate()));
    Panel->SetHint(eraYearsOfMonth(FwzCalendar->CalendarDate()));
}

void TwzCalendarForm::SetHolidaySource(const THolidaySource* Source) {
    FHolidaySource = Source;
    if (FwzCalendar)
        FwzCalendar->Invalidate();
}

const THolidaySource& TwzCalendarForm::HolidaySource() const {
    return FHolidaySource ? *FHolidaySource : THolidaySource::RulesOnly();
}

void TwzCalendarForm::ShowPopUp(int ALeft, int ATop, int AHeight) {
    // Below the thing it hangs from, or directly above it, left-aligned with it inside the work
    // area of the monitor at (ALeft, ATop); with room neither below nor above, inside the work
    // area all the same (its caption and first week stay within reach).
    const TPoint at =
        PopupPosition({ALeft, ATop}, {Width(), Height()}, {AHeight, TPopupSide::Shift});
    SetBounds(at.X, at.Y, Width(), Height());
    Show();
}

void TwzCalendarForm::ShowPopUp(TWinControl* AControl, int ALeft, int ATop, int AHeight) {
    if (!AControl)
        return;
    const TPoint p = AControl->ClientToScreen({ALeft, ATop});
    ShowPopUp(p.X, p.Y, AHeight);
}

bool TwzCalendarForm::SetExceptRect(TWinControl* AControl, const TRect& ARect) {
    return SetExceptRect(AControl, ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
}

bool TwzCalendarForm::SetExceptRect(TWinControl* AControl, int ALeft, int ATop, int ARight,
                                    int ABottom) {
    if (!AControl)
        return false;
    const TPoint topLeft = AControl->ClientToScreen({ALeft, ATop});
    const TPoint bottomRight = AControl->ClientToScreen({ARight, ABottom});
    SetRect(FExceptRect, topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
    return true;
}

void TwzCalendarForm::btnMoveYearMonthClick(TObject* Sender) {
    if (Sender == btnPrevYear)
        FwzCalendar->PrevYear();
    if (Sender == btnPrevMonth)
        FwzCalendar->PrevMonth();
    if (Sender == btnToday)
        FwzCalendar->SetCalendarDate(Now());
    if (Sender == btnNextMonth)
        FwzCalendar->NextMonth();
    if (Sender == btnNextYear)
        FwzCalendar->NextYear();
}

TSpeedButton* TwzCalendarForm::ButtonOfKey(int Key, TShiftState Shift) const {
    if (Shift.Contains(ssAlt))
        return nullptr;
    const bool year = Shift.Contains(ssCtrl);
    if (Key == VK_OEM_MINUS || Key == VK_SUBTRACT)
        return year ? btnPrevYear : btnPrevMonth;
    if (Key == VK_OEM_PLUS || Key == VK_ADD)
        return year ? btnNextYear : btnNextMonth;
    if (Key == keyToday && !year)
        return btnToday;
    return nullptr;
}

bool TwzCalendarForm::DialogKey(int Key, TShiftState Shift) {
    if (Key != VK_TAB || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) ||
        FButtonRow.Focused() >= 0)
        return TForm::DialogKey(Key, Shift);
    // From the month grid to the buttons: the form holds the focus while the keyboard is on
    // one of them, which takes none itself.
    FButtonRow.Key(Key, Shift);
    SetFocus();
    return true;
}

void TwzCalendarForm::KeyDown(int& Key, TShiftState Shift) {
    if (FButtonRow.Focused() < 0) {
        TForm::KeyDown(Key, Shift);
        return;
    }
    if (Key == VK_ESCAPE && Shift.Empty()) {
        FKindOfClose = ClosedByDismissal;
        Key = 0;
        Close();
        return;
    }
    const TButtonRowAction action = FButtonRow.Key(Key, Shift).Action;
    if (action == TButtonRowAction::LeaveForward || action == TButtonRowAction::LeaveBackward)
        FwzCalendar->SetFocus();
    if (action != TButtonRowAction::None) {
        Key = 0;
    } else if (TSpeedButton* button = ButtonOfKey(Key, Shift)) {
        // The month grid's keys for the buttons work on the buttons too.
        button->Click();
        Key = 0;
    } else {
        TForm::KeyDown(Key, Shift);
    }
}

// ---- focus and activation ----------------------------------------------------------------

void TwzCalendarForm::DoShow() {
    TForm::DoShow();
    // Not active yet: the active window is the one the popup opens over.
    FhActivePrevForm = Application->ActiveFormHandle();
}

void TwzCalendarForm::Deactivate() {
    TForm::Deactivate();
    FKindOfClose = ClosedByDismissal;
    if (Closing())
        return;
    TPoint cursor;
    GetCursorPos(cursor);
    // Inside the except rectangle (the button that opened the popup) the popup stays open:
    // the button's own handler closes it.
    if (IsRectEmpty(FExceptRect) || !PtInRect(FExceptRect, cursor))
        Close();
}

bool TwzCalendarForm::Closing() const {
    // Hiding the window of a form that is being destroyed moves the activation; the owner's
    // OnClose must not run then, on an owner whose other components may be gone already.
    return ComponentState().Contains(csDestroying);
}

void TwzCalendarForm::CMActivate(TMessage& Message) {
    TForm::Dispatch(Message);
    FButtonRow.SetFocused(-1);
    FwzCalendar->SetFocus();
    // The window the popup opened over keeps its active frame.
    if (FhActivePrevForm != 0)
        PostMessageW(FhActivePrevForm, WM_NCACTIVATE, 1, 0);
}

void TwzCalendarForm::CMShowingChanged(TMessage& Message) {
    TForm::Dispatch(Message);
    FButtonRow.SetFocused(-1);
    if (Visible())
        FwzCalendar->SetFocus();
}

void TwzCalendarForm::WMActivateApp(TMessage& Message) {
    DefaultHandler(Message);
    FKindOfClose = ClosedByDismissal;
    if (!Visible() || Closing())
        return;
    if (FhActivePrevForm != 0)
        PostMessageW(FhActivePrevForm, WM_NCACTIVATE, Message.WParam, 0);
    Close();
}

void TwzCalendarForm::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TwzCalendarForm> handlers[] = {
        {CM_ACTIVATE, &TwzCalendarForm::CMActivate},
        {CM_SHOWINGCHANGED, &TwzCalendarForm::CMShowingChanged},
        {WM_ACTIVATEAPP, &TwzCalendarForm::WMActivateApp},
        {WM_CLOSE, &TwzCalendarForm::WMClose},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TForm::Dispatch(Message);
}

void TwzCalendarForm::WMClose(TMessage& Message) {
    // Asked to close by the system (Alt+F4, the window manager): a dismissal, not a pick,
    // whatever an arrow key's Click left in the close kind.
    FKindOfClose = ClosedByDismissal;
    TForm::Dispatch(Message);
}
