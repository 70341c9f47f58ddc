#pragma once
// Holidays as a published list gives them, for the years it covers: a year with at least one
// date in the list has exactly the list's holidays, with the list's names.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <utility>
#include <vector>

class THolidayList {
public:
    THolidayList() = default;
    // The days of the list, each a whole day, in any order; a day given twice keeps its first
    // name.
    explicit THolidayList(std::vector<std::pair<TDateTime, String>> Days);

    bool Empty() const { return FDays.empty(); }
    // Whether the list decides the holidays of Year.
    bool Covers(int Year) const;
    // The list's name for the day of ADate; false when it lists no such day.
    bool Find(TDateTime ADate, String& AName) const;
    // Visit(Month, Day, Name) for each listed day of Year, in date order.
    template <class F> void ForEachOfYear(int Year, F&& Visit) const;

private:
    struct TDay {
        int Serial; // the whole date value
        String Name;
    };
    std::vector<TDay>::const_iterator FirstOnOrAfter(int Serial) const;

    std::vector<TDay> FDays; // by Serial
    std::vector<int> FYears; // ascending
};

template <class F> void THolidayList::ForEachOfYear(int Year, F&& Visit) const {
    if (Year < 1 || Year > 9999 || !Covers(Year))
        return;
    const int last = static_cast<int>(EncodeDate(Year, 12, 31));
    for (auto day = FirstOnOrAfter(static_cast<int>(EncodeDate(Year, 1, 1)));
         day != FDays.end() && day->Serial <= last; ++day) {
        std::uint16_t year = 0, month = 0, dayOfMonth = 0;
        DecodeDate(day->Serial, year, month, dayOfMonth);
        Visit(int(month), int(dayOfMonth), day->Name);
    }
}
