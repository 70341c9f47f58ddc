#pragma once
// A month calendar: seven columns of weekdays, a fixed row of their short names on top and six
// rows of days below. The current cell always holds a day of the displayed month: a cell
// without a day is refused as current, and every change of the date moves the current cell
// onto its day.
//
// The grid raises Click when a mouse selection ends in a day row (also on a cell without a day,
// where the current cell stays) and after every keyboard step that aims at another cell; Click
// raises OnClick and then takes the current cell's day as Day. Every change of the date raises
// Change (OnChange); an assignment of CalendarDate always does. The wheel turns the month, as
// PrevMonth and NextMonth do (towards the user: the next month); it never raises Click.
// The arrow keys, also with Ctrl or Shift, move the date by a day or a week, into the
// neighbouring month where the step leads (the first and the last day of years 1..9999 stay
// where they are), and then raise Click as every keyboard step does.

#include "platform/rtl/TDateTime.h"
#include "platform/ui/grid/TCustomGrid.h"

#include <cstdint>

class TCalendar : public TCustomGrid {
    WZ_CLASS(TCalendar, TCustomGrid)

public:
    explicit TCalendar(TComponent* AOwner);

    // The date with its time of day; raises EConvertError for a value outside years 1..9999.
    TDateTime CalendarDate() const { return FDate; }
    void SetCalendarDate(TDateTime Value);
    // Each setter changes the date only for a new value that makes a valid date; Year and
    // Month keep the day, reduced to the last day of a shorter month.
    int Year() const;
    void SetYear(int Value);
    int Month() const;
    void SetMonth(int Value);
    int Day() const;
    void SetDay(int Value);
    // Column c shows weekday (StartOfWeek + c) mod 7, 0 being Sunday.
    int StartOfWeek() const { return FStartOfWeek; }
    void SetStartOfWeek(int Value);
    // Today's date at creation; switching it on takes today's date again.
    bool UseCurrentDate() const { return FUseCurrentDate; }
    void SetUseCurrentDate(bool Value);

    // Row 0: the weekday's short name; day rows: the day in digits, empty outside the month.
    String CellText(int ACol, int ARow) const;
    // The day of the displayed month a cell shows: [1, 31], 0 for the header row, a cell outside
    // the month or outside the grid.
    int DayAt(int ACol, int ARow) const;
    // The date a day cell shows; false for another cell.
    bool DateAt(int ACol, int ARow, TDateTime& Date) const;

    // One month or year back or on, keeping the day where the target month has it.
    void PrevMonth();
    void NextMonth();
    void PrevYear();
    void NextYear();

    TNotifyEvent OnChange;

protected:
    void Click() override;
    virtual void Change();
    bool SelectCell(int ACol, int ARow) override;
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    void Resize() override;
    void CreateWnd() override;
    void WheelTurned(int Notches) override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    // The date moved to Value (a valid date): the current cell follows, the grid repaints and
    // Change is raised.
    void ChangeDate(TDateTime Value);
    // Moves the date by whole months, the day reduced to the target month's last day.
    void AddMonths(int Months);
    // Moves the date by Days, keeping its time of day; nothing past years 1..9999.
    void AddDays(int Days);
    // The cell index (row-major over the day rows) of day 1 of the displayed month: [0, 6].
    int MonthOffset() const;
    void FollowDay();
    void FitCellsToClient();

    TDateTime FDate = 0;
    int FStartOfWeek = 0;
    bool FUseCurrentDate = true;
    bool FFollowingDay = false;
};
