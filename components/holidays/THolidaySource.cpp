/*
 * Sends a holiday question to the list if it covers that year, even when it lists no such day,
 * otherwise to the rules.
 */
#include "components/holidays/THolidaySource.h"

const THolidaySource& THolidaySource::RulesOnly() {
    static const THolidaySource rules;
    return rules;
}

bool THolidaySource::IsHoliday(TDateTime ADate, String& AName) const {
    std::uint16_t year = 0, month = 0, day = 0;
    if (!FList.Empty() && TryDecodeDate(ADate, year, month, day) && FList.Covers(year))
        return FList.Find(ADate, AName);
    return ::IsHoliday(ADate, AName);
}
