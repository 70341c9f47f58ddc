/*
 * Compares by elimination: the rules' holidays go into a map by date, and each listed date strikes
 * out its entry. A listed date that strikes nothing is one difference; whatever stays in the map
 * is the other kind.
 */
#include "tools/HolidayListCheck.h"

#include "components/holidays/HolidaysOfYear.h"
#include "platform/rtl/QuotedText.h"

#include <algorithm>
#include <map>

namespace {

int yearOf(TDateTime ADate) {
    std::uint16_t year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    return year;
}

std::map<TDateTime, String> holidaysByRules(int First, int Last) {
    std::map<TDateTime, String> holidays;
    for (int year = First; year <= Last; ++year)
        ForEachHolidayOfYear(year, [&](int month, int day, const String& name) {
            holidays.emplace(EncodeDate(year, month, day), name);
        });
    return holidays;
}

} // namespace

std::vector<THolidayDifference> CompareWithRules(const std::vector<TListedHoliday>& List) {
    // An empty list spans no years, and minmax_element would give end iterators, which must not be
    // dereferenced.
    if (List.empty())
        return {};
    const auto [first, last] = std::minmax_element(
        List.begin(), List.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
    // Whole years are compared: a list holding just 2019/5/1 gets all other 2019 holidays reported
    // as missing.
    std::map<TDateTime, String> rules = holidaysByRules(yearOf(first->Date), yearOf(last->Date));
    std::vector<THolidayDifference> differences;
    for (const TListedHoliday& listed : List)
        if (rules.erase(listed.Date) == 0)
            differences.push_back({listed.Date, listed.Name, listed.Line});
    for (const auto& [date, name] : rules)
        differences.push_back({date, name, 0});
    // Extras and leftovers were appended as two separate runs; stability keeps entries of equal
    // date in list order.
    std::stable_sort(differences.begin(), differences.end(),
                     [](const auto& a, const auto& b) { return a.Date < b.Date; });
    return differences;
}

String DifferenceText(const THolidayDifference& Difference) {
    const String day = HolidayListDate(Difference.Date) + " " + EscapedText(Difference.Name);
    if (Difference.Line == 0)
        return day + ": missing from the list";
    return day + ": not a holiday by the rules (line " + IntToStr(Difference.Line) + ")";
}
