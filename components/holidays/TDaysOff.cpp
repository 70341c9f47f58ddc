/*
 * Answers whether a date falls in a run of closed days or on a closed weekday. AddDays keeps the
 * runs sorted by first day, which lets IsDayOff search only a short stretch of them; weekdays are
 * asked only when no run matches.
 */
#include "components/holidays/TDaysOff.h"

#include <algorithm>
#include <cmath>

void TDaysOff::AddDays(TDateTime First, TDateTime Last, const String& Name) {
    TRun run{static_cast<int>(std::trunc(First)), static_cast<int>(std::trunc(Last)), Name,
             static_cast<int>(FRuns.size())};
    // A difference, not a count: a single day gives 0, 12/29 to 1/3 gives 5. With 5 the longest, a
    // query for 1/2 starts at runs from 12/28.
    FLongestRun = std::max(FLongestRun, run.Last - run.First);
    const auto at = std::upper_bound(FRuns.begin(), FRuns.end(), run.First,
                                     [](int first, const TRun& r) { return first < r.First; });
    FRuns.insert(at, std::move(run));
}

void TDaysOff::AddWeekday(int ADayOfWeek, const String& Name) {
    const int index = ADayOfWeek - 1; // [0, 6]
    // The first name given to a weekday stays; numbers outside 1 to 7 are ignored.
    if (index < 0 || index > 6 || FWeekdayClosed[index])
        return;
    FWeekdayClosed[index] = true;
    FWeekdays[index] = Name;
    ++FWeekdayCount;
}

bool TDaysOff::IsDayOff(TDateTime ADate, String& AName) const {
    AName.clear();
    if (!IsValidDateValue(ADate))
        return false;
    const int day = static_cast<int>(std::trunc(ADate));
    // Only a run that starts at most the longest run's length before the day can hold it.
    auto run = std::lower_bound(FRuns.begin(), FRuns.end(), day - FLongestRun,
                                [](const TRun& r, int first) { return r.First < first; });
    const TRun* found = nullptr;
    // Runs may overlap, so the one added first wins, not the one that starts first.
    for (; run != FRuns.end() && run->First <= day; ++run)
        if (run->Last >= day && (!found || run->Order < found->Order))
            found = &*run;
    if (found) {
        AName = found->Name;
        return true;
    }
    const int index = DayOfWeek(ADate) - 1;
    if (!FWeekdayClosed[index])
        return false;
    AName = FWeekdays[index];
    return true;
}
