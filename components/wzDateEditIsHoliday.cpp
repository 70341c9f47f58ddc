#include "components/wzDateEditIsHoliday.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <iterator>

using namespace std::chrono;

namespace {

// Dates in this unit are whole days, numbered as date values number them (0 = 1899-12-30).
struct CivilDay {
    int Number;
    int Year;       // [0, 10000]: a neighbour of the first or last day may step outside 1..9999
    unsigned Month; // [1, 12]
    unsigned Day;   // [1, 31]
};

constexpr int dayNumber(int year, unsigned month, unsigned day) {
    return static_cast<int>(SysDaysToDate(sys_days{year_month_day{
        std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}}));
}

CivilDay civilDay(int number) {
    const year_month_day ymd{sys_days{days{number}} + DateDelta};
    return {number, static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
            static_cast<unsigned>(ymd.day())};
}

// The day `offset` days from `from`; stays within the month without decoding when it can.
CivilDay shifted(const CivilDay& from, int offset) {
    const int day = static_cast<int>(from.Day) + offset;
    if (day >= 1 && day <= 28)
        return {from.Number + offset, from.Year, from.Month, static_cast<unsigned>(day)};
    return civilDay(from.Number + offset);
}

// 1 = Sunday, 2 = Monday, ... 7 = Saturday.
int dayOfWeek(int number) {
    return static_cast<int>(weekday{sys_days{days{number}} + DateDelta}.c_encoding()) + 1;
}

constexpr int sunday = 1;
constexpr int monday = 2;

// The n-th such weekday of the month (n = 1 for the first). The rules ask only for second and
// third Mondays, which always lie within the month.
int GetNthWeekday(std::uint16_t Year, std::uint16_t Month, std::uint8_t N, std::uint8_t WeekDay) {
    const int first = dayNumber(Year, Month, 1);
    const int w1 = dayOfWeek(first);
    const int k = WeekDay >= w1 ? N - 1 : N;
    return first + 7 * k + (WeekDay - w1); // day 7k + (weekday - w1) + 1 of the month
}

// The formula's day of the month. Double precision gives the same days as extended precision
// for every year from 1 to 9999.
int equinoxDayOfMonth(int year, double c) {
    const int y = year - 1980;
    const int q = y >= 0 ? y / 4 : -((3 - y) / 4); // Floor(y / 4), rounding towards minus infinity
    return static_cast<int>(std::floor(y * 0.242194 + c - q));
}

// NOTE: the formula leaves the month from 4652 (March) and 4960 (September) on, giving day 0
// and then negative days; such a year has no equinox holiday, and these return false.
bool VernalEquinoxDay(std::uint16_t Year, int& ADate) {
    const double c = Year >= 2100 ? 21.851 : Year >= 1980 ? 20.8431 : 20.8357;
    const int day = equinoxDayOfMonth(Year, c);
    if (day < 1 || day > 31)
        return false;
    ADate = dayNumber(Year, 3, static_cast<unsigned>(day));
    return true;
}

bool AutumnalEquinoxDay(std::uint16_t Year, int& ADate) {
    const double c = Year >= 2100 ? 24.2488 : Year >= 1980 ? 23.2488 : 23.2588;
    const int day = equinoxDayOfMonth(Year, c);
    if (day < 1 || day > 30)
        return false;
    ADate = dayNumber(Year, 9, static_cast<unsigned>(day));
    return true;
}

enum class RuleKind : std::uint8_t { FixedDay, NthMonday, VernalEquinox, AutumnalEquinox };

struct HolidayRule {
    std::uint8_t Month;
    RuleKind Kind;
    std::uint8_t Day; // FixedDay: the day of the month; NthMonday: n (2 = second Monday)
    std::uint16_t FirstYear, LastYear;
    std::uint16_t ExceptFirst, ExceptLast; // years of the range without the holiday, 0 for none
    const char* Name;
};

constexpr std::uint16_t onward = 9999;
constexpr auto fixedDay = RuleKind::FixedDay;
constexpr auto nthMonday = RuleKind::NthMonday;

// Grouped by month; within a month the first row that matches names the day. The 2020 and 2021
// rows are the moves of the law for the postponed Games.
constexpr HolidayRule rules[] = {
    {1, fixedDay, 1, 1948, onward, 0, 0, "元日"},
    {1, fixedDay, 15, 1948, 1999, 0, 0, "成人の日"},
    {1, nthMonday, 2, 2000, onward, 0, 0, "成人の日"},
    {2, fixedDay, 11, 1967, onward, 0, 0, "建国記念の日"},
    {2, fixedDay, 23, 2020, onward, 0, 0, "天皇誕生日"},
    {2, fixedDay, 24, 1989, 1989, 0, 0, "ミサロの大喪の礼"},
    {3, RuleKind::VernalEquinox, 0, 1949, onward, 0, 0, "春分の日"},
    {4, fixedDay, 29, 1948, 1988, 0, 0, "天皇誕生日"},
    {4, fixedDay, 29, 1989, 2006, 0, 0, "みどりの日"},
    {4, fixedDay, 29, 2007, onward, 0, 0, "昭和の日"},
    {4, fixedDay, 10, 1959, 1959, 0, 0, "皇太子ヘクモ親王の結婚の儀"},
    {5, fixedDay, 1, 2019, 2019, 0, 0, "天皇の即位"},
    {5, fixedDay, 3, 1948, onward, 0, 0, "憲法記念日"},
    {5, fixedDay, 4, 2007, onward, 0, 0, "みどりの日"},
    {5, fixedDay, 5, 1948, onward, 0, 0, "こどもの日"},
    {6, fixedDay, 9, 1993, 1993, 0, 0, "皇太子ソラヌ親王の結婚の儀"},
    {7, fixedDay, 20, 1996, 2002, 0, 0, "海の日"},
    {7, fixedDay, 23, 2020, 2020, 0, 0, "海の日"},
    {7, fixedDay, 22, 2021, 2021, 0, 0, "海の日"},
    {7, nthMonday, 3, 2003, onward, 2020, 2021, "海の日"},
    {7, fixedDay, 24, 2020, 2020, 0, 0, "スポーツの日"},
    {7, fixedDay, 23, 2021, 2021, 0, 0, "スポーツの日"},
    {8, fixedDay, 11, 2016, onward, 2020, 2021, "山の日"},
    {8, fixedDay, 10, 2020, 2020, 0, 0, "山の日"},
    {8, fixedDay, 8, 2021, 2021, 0, 0, "山の日"},
    {9, fixedDay, 15, 1966, 2002, 0, 0, "敬老の日"},
    {9, nthMonday, 3, 2003, onward, 0, 0, "敬老の日"},
    {9, RuleKind::AutumnalEquinox, 0, 1948, onward, 0, 0, "秋分の日"},
    {10, fixedDay, 10, 1966, 1999, 0, 0, "体育の日"},
    {10, fixedDay, 22, 2019, 2019, 0, 0, "即位礼正殿の儀"},
    {10, nthMonday, 2, 2000, 2019, 0, 0, "体育の日"},
    {10, nthMonday, 2, 2022, onward, 0, 0, "スポーツの日"},
    {11, fixedDay, 3, 1948, onward, 0, 0, "文化の日"},
    {11, fixedDay, 23, 1948, onward, 0, 0, "勤労感謝の日"},
    {11, fixedDay, 12, 1990, 1990, 0, 0, "即位礼正殿の儀"},
    {12, fixedDay, 23, 1989, 2018, 0, 0, "天皇誕生日"},
};
constexpr int ruleCount = static_cast<int>(std::size(rules));

struct MonthIndex {
    int First[14]; // rows of month m are First[m] .. First[m + 1] - 1
};

constexpr MonthIndex indexByMonth() {
    MonthIndex index{};
    int row = 0;
    for (int month = 1; month <= 13; ++month) {
        index.First[month] = row;
        while (row < ruleCount && rules[row].Month == month)
            ++row;
    }
    return index;
}
constexpr MonthIndex monthIndex = indexByMonth();
static_assert(monthIndex.First[13] == ruleCount, "the rule table must be grouped by month");

constexpr int firstRuleYear() {
    int year = onward;
    for (const HolidayRule& rule : rules)
        year = rule.FirstYear < year ? rule.FirstYear : year;
    return year;
}
// No day before this one is a holiday of any kind.
constexpr int firstHoliday = dayNumber(firstRuleYear(), 1, 1);

// The days from which the substitute and citizens' holidays apply (inclusive).
constexpr int substituteMondayFrom = dayNumber(1973, 4, 12);
constexpr int citizensHolidayFrom = dayNumber(1988, 5, 4);
constexpr int substituteInWeekFrom = dayNumber(2008, 5, 6);
static_assert(firstHoliday <= substituteMondayFrom);

constexpr const char* substituteHoliday = "振替休日";
constexpr const char* citizensHoliday = "国民の休日";

bool matches(const HolidayRule& rule, const CivilDay& date) {
    if (date.Year < rule.FirstYear || date.Year > rule.LastYear ||
        (date.Year >= rule.ExceptFirst && date.Year <= rule.ExceptLast))
        return false;
    const auto year = static_cast<std::uint16_t>(date.Year); // [1948, 9999]
    int computed = 0;
    switch (rule.Kind) {
    case RuleKind::FixedDay:
        return date.Day == rule.Day;
    case RuleKind::NthMonday:
        // The n-th Monday lies on day 7n - 6 to 7n; only such a day can be it.
        return (date.Day - 1) / 7 + 1 == rule.Day &&
               date.Number == GetNthWeekday(year, rule.Month, rule.Day, monday);
    case RuleKind::VernalEquinox:
        return VernalEquinoxDay(year, computed) && date.Number == computed;
    case RuleKind::AutumnalEquinox:
        return AutumnalEquinoxDay(year, computed) && date.Number == computed;
    }
    return false;
}

// The named holidays only: never a substitute or citizens' holiday. A day outside years
// 1..9999 (a neighbour of the calendar's ends) is none.
bool IsNationalHoliday(const CivilDay& ADate, const char*& AName) {
    AName = nullptr;
    if (ADate.Year < 1 || ADate.Year > 9999)
        return false;
    for (int row = monthIndex.First[ADate.Month]; row < monthIndex.First[ADate.Month + 1]; ++row)
        if (matches(rules[row], ADate)) {
            AName = rules[row].Name;
            return true;
        }
    return false;
}

// The steps run in order and the first that decides ends the call. Every neighbour test asks
// IsNationalHoliday, so a substitute or citizens' holiday never makes its neighbour one.
const char* holidayName(const CivilDay& date) {
    const char* name = nullptr;
    if (IsNationalHoliday(date, name))
        return name;

    const int dow = dayOfWeek(date.Number);
    const char* scratch = nullptr;
    // The day before is asked by up to three of the steps below; ask it once.
    int dayBeforeNamed = -1;
    const auto isDayBeforeNamed = [&] {
        if (dayBeforeNamed < 0)
            dayBeforeNamed = IsNationalHoliday(shifted(date, -1), scratch) ? 1 : 0;
        return dayBeforeNamed == 1;
    };

    // The Monday after a Sunday holiday.
    if (date.Number >= substituteMondayFrom && dow == monday && isDayBeforeNamed())
        return substituteHoliday;

    // A day between two named holidays (a Sunday stays a Sunday).
    if (date.Number >= citizensHolidayFrom && dow != sunday && isDayBeforeNamed() &&
        IsNationalHoliday(shifted(date, 1), scratch))
        return citizensHoliday;

    // The first day after a Sunday holiday, within its week, that is no named holiday itself:
    // the Sunday and every day between it and this one are named holidays.
    if (date.Number >= substituteInWeekFrom && dow != sunday) {
        if (!IsNationalHoliday(shifted(date, 1 - dow), scratch))
            return nullptr;
        for (int back = 1; back <= dow - 2; ++back) {
            const bool named =
                back == 1 ? isDayBeforeNamed() : IsNationalHoliday(shifted(date, -back), scratch);
            if (!named)
                return nullptr;
        }
        return substituteHoliday;
    }
    return nullptr;
}

} // namespace

bool IsHoliday(TDateTime ADate, String& AName) {
    AName.clear();
    if (!IsValidDateValue(ADate))
        return false;
    const int number = static_cast<int>(ADate); // the whole part: truncated, as date values are
    if (number < firstHoliday)
        return false;
    const char* name = holidayName(civilDay(number));
    if (name == nullptr)
        return false;
    AName = name;
    return true;
}
