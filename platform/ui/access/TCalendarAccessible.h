#pragma once
// A month calendar: the weekday names' row is the column headers; a day cell is named by its
// full date and weekday, then what its hint says (the popup calendar's holiday):
// "2019年1月14日 月曜日 成人の日". A cell without a day has no name.

#include "platform/ui/access/TGridAccessible.h"
#include "platform/ui/grid/TCalendar.h"

class TCalendarAccessible : public TGridAccessible {
public:
    explicit TCalendarAccessible(TCalendar& Calendar) : TGridAccessible(Calendar) {}

protected:
    String CellText(int ACol, int ARow) const override;
    String CellName(int ACol, int ARow) const override;
    String CellDescription(int ACol, int ARow) const override;

private:
    TCalendar& Calendar() const { return static_cast<TCalendar&>(Control()); }
};
