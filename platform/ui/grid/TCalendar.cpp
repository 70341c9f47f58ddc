/*
 * Derives a whole month view from one stored date, FDate. Setters, month steps and day steps work
 * out a target date and hand it to ChangeDate, which stores it, lets FollowDay place the current
 * cell and raises Change last. Clicks run the other way: Click turns the current cell into a day
 * through DayAt and passes it to SetDay. The layout is not stored; MonthOffset, DayAt and CellText
 * compute it from FDate and FStartOfWeek at each call, so FDate must be set before FollowDay or a
 * repaint.
 */
#include "platform/ui/grid/TCalendar.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/TScopeGuard.h"

#include "platform/ui/window/Messages.h"

#include <chrono>
#include <cmath>

using namespace std::chrono;

namespace {

constexpr int weekDays = 7;
// Day 1 can stand as late as index 6, so a month of 31 days may reach index 36, the 37th cell;
// five rows would hold 35.
constexpr int dayRows = 6;

// The date of Year, Month and Day with the time of day of Time.
TDateTime withTimeOf(TDateTime Time, int Year, int Month, int Day) {
    // The fraction counts away from zero on both sides: day 2 at 0.25 is 2.25, and day -2 at 0.25
    // is -2.25. Adding it to a negative date would give -1.75, another day.
    const TDateTime date = EncodeDate(Year, Month, Day);
    const TDateTime fraction = std::abs(Time - std::trunc(Time));
    return date >= 0 ? date + fraction : date - fraction;
}

// The days an arrow key moves the date by; 0 for another key.
int arrowDays(int Key) {
    switch (Key) {
    case VK_LEFT:
        return -1;
    case VK_RIGHT:
        return 1;
    case VK_UP:
        return -weekDays;
    case VK_DOWN:
        return weekDays;
    }
    return 0;
}

// Splits Total pixels into Count sizes, each followed by a line of LineWidth; the first ones
// take the pixels that do not divide evenly.
int shareOf(int Total, int Count, int LineWidth, int Index) {
    // With 100 pixels, 7 columns and lines of 1, room is 93: the first two columns get 14, the
    // other five 13, and with the 7 lines that makes 100 again. The lower bound of 0 keeps a tiny
    // window from producing negative sizes.
    const int room = std::max(Total - Count * LineWidth, 0);
    return room / Count + (Index < room % Count ? 1 : 0);
}

} // namespace

TCalendar::TCalendar(TComponent* AOwner) : TCustomGrid(AOwner) {
    SetFixedCols(0);
    SetFixedRows(1);
    SetColCount(weekDays);
    SetRowCount(dayRows + 1);
    SetScrollBars(ssNone);
    // Without goRangeSelect the anchor follows the current cell, which keeps the selection to one
    // day.
    SetOptions({goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goDrawFocusSelected});
    FDate = Date();
    FitCellsToClient();
    FollowDay();
}

int TCalendar::Year() const {
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(FDate, y, m, d);
    return y;
}

int TCalendar::Month() const {
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(FDate, y, m, d);
    return m;
}

int TCalendar::Day() const {
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(FDate, y, m, d);
    return d;
}

void TCalendar::SetCalendarDate(TDateTime Value) {
    if (!IsValidDateValue(Value))
        throw EConvertError("The date value is outside the years 1 to 9999");
    ChangeDate(Value);
}

void TCalendar::SetYear(int Value) {
    if (Value == Year() || Value < 1 || Value > 9999)
        return;
    // Matters for 29 February: going from 2024 to 2023 gives the 28th.
    const int day = std::min(Day(), DaysInAMonth(Value, Month()));
    ChangeDate(withTimeOf(FDate, Value, Month(), day));
}

void TCalendar::SetMonth(int Value) {
    if (Value == Month() || Value < 1 || Value > 12)
        return;
    const int day = std::min(Day(), DaysInAMonth(Year(), Value));
    ChangeDate(withTimeOf(FDate, Year(), Value, day));
}

void TCalendar::SetDay(int Value) {
    if (Value == Day() || Value < 1 || Value > DaysInAMonth(Year(), Month()))
        return;
    ChangeDate(withTimeOf(FDate, Year(), Month(), Value));
}

void TCalendar::SetStartOfWeek(int Value) {
    if (Value == FStartOfWeek || Value < 0 || Value >= weekDays)
        return;
    // The date stays, so Change is not raised, but its day now belongs in another column.
    FStartOfWeek = Value;
    FollowDay();
    Invalidate();
}

void TCalendar::SetUseCurrentDate(bool Value) {
    if (Value == FUseCurrentDate)
        return;
    FUseCurrentDate = Value;
    if (Value)
        ChangeDate(Date());
}

void TCalendar::AddMonths(int Months) {
    // 31 January 2024 plus one month: 24288 + 1 = 24289, which splits into year 2024 and month 2,
    // and the day drops to 29. An index below 12 gives a year under 1 and is turned away before
    // the month is used.
    const int index = Year() * 12 + (Month() - 1) + Months; // months since year 0
    const int year = index / 12;
    const int month = index % 12 + 1; // [1, 12]
    if (year < 1 || year > 9999)
        return;
    ChangeDate(withTimeOf(FDate, year, month, std::min(Day(), DaysInAMonth(year, month))));
}

void TCalendar::PrevMonth() {
    AddMonths(-1);
}

void TCalendar::NextMonth() {
    AddMonths(1);
}

void TCalendar::PrevYear() {
    AddMonths(-12);
}

void TCalendar::NextYear() {
    AddMonths(12);
}

void TCalendar::AddDays(int Days) {
    const year_month_day target{DateToSysDays(FDate) + days{Days}};
    const int year = static_cast<int>(target.year());
    if (year < 1 || year > 9999)
        return;
    ChangeDate(withTimeOf(FDate, year, static_cast<unsigned>(target.month()),
                          static_cast<unsigned>(target.day())));
}

void TCalendar::KeyDown(int& Key, TShiftState Shift) {
    const int step = arrowDays(Key);
    if (step == 0) {
        TCustomGrid::KeyDown(Key, Shift);
        return;
    }
    // The grid's own arrow navigation stops at the month's edges; the date goes on.
    TWinControl::KeyDown(Key, Shift);
    if (Key == 0)
        return;
    Key = 0;
    AddDays(step);
    // The current cell already stands on the new day here, so the SetDay inside Click finds
    // nothing to change.
    Click();
}

void TCalendar::WheelTurned(int Notches) {
    AddMonths(-Notches);
}

void TCalendar::ChangeDate(TDateTime Value) {
    // Read before FDate is replaced. The year is part of the number, so January 2024 (24289) and
    // January 2025 (24301) count as different months.
    const int month = Year() * 12 + Month();
    FDate = Value;
    FollowDay();
    Invalidate();
    // Another month under the pointer: its hint is of another day.
    if (Year() * 12 + Month() != month)
        HintsChanged();
    Change();
}

void TCalendar::Change() {
    Raise(OnChange, this);
}

int TCalendar::MonthOffset() const {
    // 1 May 2024 is a Wednesday, 3 here; with weeks starting on Monday (1) the offset is 2. Adding
    // weekDays keeps the remainder from going negative: a Sunday first gives (0 - 1 + 7) % 7 = 6.
    const int firstWeekDay = DayOfWeek(EncodeDate(Year(), Month(), 1)) - 1; // 0 = Sunday
    return (firstWeekDay - FStartOfWeek + weekDays) % weekDays;
}

int TCalendar::DayAt(int ACol, int ARow) const {
    if (ACol < 0 || ACol >= weekDays || ARow < 1 || ARow > dayRows)
        return 0;
    // With offset 2, column 2 of row 1 gives 0 + 2 - 2 + 1 = 1, while column 0 gives -1 and so no
    // day.
    const int day = (ARow - 1) * weekDays + ACol - MonthOffset() + 1;
    return day < 1 || day > DaysInAMonth(Year(), Month()) ? 0 : day;
}

bool TCalendar::DateAt(int ACol, int ARow, TDateTime& Date) const {
    const int day = DayAt(ACol, ARow);
    return day != 0 && TryEncodeDate(Year(), Month(), day, Date);
}

String TCalendar::CellText(int ACol, int ARow) const {
    if (ARow == 0 && ACol >= 0 && ACol < weekDays)
        return ShortDayName((FStartOfWeek + ACol) % weekDays + 1);
    const int day = DayAt(ACol, ARow);
    return day == 0 ? String() : IntToStr(day);
}

void TCalendar::FollowDay() {
    // The reverse of DayAt: offset 2 and day 31 give index 32, which is column 4 of row 5.
    const int index = MonthOffset() + Day() - 1; // [0, 36]
    // The flag makes SelectCell agree without raising OnSelectCell, so no handler can hold the
    // current cell back from the date. The guard clears it even when MoveCurrent throws.
    FFollowingDay = true;
    const TScopeGuard followed([&] { FFollowingDay = false; });
    MoveCurrent(index % weekDays, index / weekDays + 1, true, false);
}

bool TCalendar::SelectCell(int ACol, int ARow) {
    // The date's own day is always taken; no other cell without a day is.
    if (FFollowingDay)
        return true;
    if (DayAt(ACol, ARow) == 0)
        return false;
    return TCustomGrid::SelectCell(ACol, ARow);
}

void TCalendar::Click() {
    TCustomGrid::Click();
    SetDay(DayAt(Col(), Row())); // 0, for no day, changes nothing
}

void TCalendar::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState) {
    const String text = CellText(ACol, ARow);
    TCanvas* canvas = Canvas();
    const int x = ARect.Left + (ARect.Width() - canvas->TextWidth(text)) / 2;
    const int y = ARect.Top + (ARect.Height() - canvas->TextHeight(text)) / 2;
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect(ARect, x, y, text);
    canvas->Brush()->SetStyle(bsSolid);
}

void TCalendar::Resize() {
    // Sized first, so that the scroll range the base computes is that of the new cells.
    FitCellsToClient();
    TCustomGrid::Resize();
}

void TCalendar::CreateWnd() {
    TCustomGrid::CreateWnd();
    FitCellsToClient(); // the border the window's style draws is known from here on
}

void TCalendar::FitCellsToClient() {
    const TRect client = ClientRect();
    for (int col = 0; col < weekDays; ++col)
        SetColWidths(col, shareOf(client.Width(), weekDays, GridLineWidth(), col));
    for (int row = 0; row <= dayRows; ++row)
        SetRowHeights(row, shareOf(client.Height(), dayRows + 1, GridLineWidth(), row));
}

WZ_REGISTER(TCalendar) {
    Published.Property("BorderStyle", &TCalendar::BorderStyle, &TCalendar::SetBorderStyle)
        .Default(bsSingle);
    Published.Property("GridLineWidth", &TCalendar::GridLineWidth, &TCalendar::SetGridLineWidth)
        .Default(1);
    // The defaults of StartOfWeek and UseCurrentDate repeat the initial values of their fields;
    // change them together.
    Published.Property("StartOfWeek", &TCalendar::StartOfWeek, &TCalendar::SetStartOfWeek)
        .Default(0);
    Published.Property("UseCurrentDate", &TCalendar::UseCurrentDate, &TCalendar::SetUseCurrentDate)
        .Default(true);
    Published.Property("OnChange", &TCalendar::OnChange, &TCalendar::OnChange);
}
