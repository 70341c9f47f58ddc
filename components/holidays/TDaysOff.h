#pragma once
// The days an office is closed beyond the national holidays: single days and runs of days
// (年末年始, 12/29 to 1/3), and weekdays closed every week (定休日). Each has a name for the
// calendar's hint.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <array>
#include <string_view>
#include <vector>

// The name of a day off that was given none, and the word the calendar adds to the others'.
constexpr std::string_view DefaultDayOffName = "休業日";

class TDaysOff {
public:
    // The days First to Last, both whole days, First <= Last.
    void AddDays(TDateTime First, TDateTime Last, const String& Name);
    // Every week's ADayOfWeek (1 = Sunday .. 7 = Saturday, as DayOfWeek counts).
    void AddWeekday(int ADayOfWeek, const String& Name);

    bool Empty() const { return FRuns.empty() && FWeekdayCount == 0; }
    // The name of the day of ADate when the office is closed then: the first run given that
    // holds it, else its weekday's; false on a working day.
    bool IsDayOff(TDateTime ADate, String& AName) const;

private:
    struct TRun {
        int First, Last; // whole date values
        String Name;
        int Order; // as given
    };

    std::vector<TRun> FRuns; // by First
    int FLongestRun = 0;     // Last - First of the longest run
    std::array<String, 7> FWeekdays;
    std::array<bool, 7> FWeekdayClosed{};
    int FWeekdayCount = 0;
};
