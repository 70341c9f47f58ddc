/*
 * Holds a published list as days sorted by whole date value, beside the sorted set of years they
 * fall in. The constructor sets up both orders, on which the binary searches in Covers and
 * FirstOnOrAfter depend.
 */
#include "components/holidays/THolidayList.h"

#include <algorithm>
#include <cmath>

THolidayList::THolidayList(std::vector<std::pair<TDateTime, String>> Days) {
    FDays.reserve(Days.size());
    for (auto& [date, name] : Days) {
        std::uint16_t year = 0, month = 0, day = 0;
        // A value that is no valid date is dropped and adds no year.
        if (!TryDecodeDate(date, year, month, day))
            continue;
        FDays.push_back({static_cast<int>(std::trunc(date)), std::move(name)});
        FYears.push_back(year);
    }
    // Must be stable: equal days keep their given order, so the unique below leaves the first
    // name.
    std::stable_sort(FDays.begin(), FDays.end(),
                     [](const TDay& a, const TDay& b) { return a.Serial < b.Serial; });
    FDays.erase(std::unique(FDays.begin(), FDays.end(),
                            [](const TDay& a, const TDay& b) { return a.Serial == b.Serial; }),
                FDays.end());
    std::sort(FYears.begin(), FYears.end());
    FYears.erase(std::unique(FYears.begin(), FYears.end()), FYears.end());
}

bool THolidayList::Covers(int Year) const {
    return std::binary_search(FYears.begin(), FYears.end(), Year);
}

std::vector<THolidayList::TDay>::const_iterator THolidayList::FirstOnOrAfter(int Serial) const {
    return std::lower_bound(FDays.begin(), FDays.end(), Serial,
                            [](const TDay& day, int serial) { return day.Serial < serial; });
}

bool THolidayList::Find(TDateTime ADate, String& AName) const {
    AName.clear();
    if (!IsValidDateValue(ADate))
        return false;
    const int serial = static_cast<int>(std::trunc(ADate));
    const auto day = FirstOnOrAfter(serial);
    // The search stops at the next listed day when this one is absent, so the value has to be
    // compared.
    if (day == FDays.end() || day->Serial != serial)
        return false;
    AName = day->Name;
    return true;
}
