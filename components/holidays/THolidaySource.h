#pragma once
// What the calendar and the listing ask about a day: whether it is a holiday, by a published
// list for the years the list covers and by the rules (IsHoliday) for every other year, and
// whether the office is closed then. Without a list and without days off it is the rules alone.

#include "components/holidays/HolidaysOfYear.h"
#include "components/holidays/TDaysOff.h"
#include "components/holidays/THolidayList.h"

class THolidaySource {
public:
    // The rules alone, no office days: what a calendar asks when given no source.
    static const THolidaySource& RulesOnly();

    void SetHolidayList(THolidayList List) { FList = std::move(List); }
    void SetDaysOff(TDaysOff Days) { FDaysOff = std::move(Days); }
    const THolidayList& HolidayList() const { return FList; }
    const TDaysOff& DaysOff() const { return FDaysOff; }

    // As IsHoliday: true with the holiday's name, false with an empty name. Never raises.
    bool IsHoliday(TDateTime ADate, String& AName) const;
    // The office's name for the day when it is closed then; false with an empty name.
    bool IsDayOff(TDateTime ADate, String& AName) const { return FDaysOff.IsDayOff(ADate, AName); }
    // Visit(Month, Day, Name) for each holiday of Year (1..9999), in date order.
    template <class F> void ForEachHolidayOfYear(int Year, F&& Visit) const {
        if (FList.Covers(Year))
            FList.ForEachOfYear(Year, Visit);
        else
            ::ForEachHolidayOfYear(Year, Visit);
    }

private:
    THolidayList FList;
    TDaysOff FDaysOff;
};
