#include "components/wzDateEditIsHoliday.h"

#include <chrono>
#include <cstdint>
#include <iterator>

using namespace std::chrono;

namespace {

// 1 = Sunday, 2 = Monday, ... 7 = Saturday.
int dayOfWeek(int number) {
    return static_cast<int>(weekday{sys_days{days{number}} + DateDelta}.c_encoding()) + 1;
}

constexpr int sunday = 1;
constexpr int monday = 2;

// Dates in this unit are whole days, numbered as date values number them (0 = 1899-12-30),
// held together with their calendar fields so that a neighbour rarely needs decoding.
struct CivilDay {
    // NOTE: int fields throughout: packing them into bytes made the copies stall on partial
    // stores, and this is the hot path of a month grid's painting.
    int Number;
    int Year;    // [0, 10000]: a neighbour of the calendar's ends may step outside it
    int Month;   // [1, 12]
    int Day;     // [1, 31]
    int WeekDay; // [1, 7], 1 = Sunday
};

constexpr int dayNumber(int year, unsigned month, unsigned day) {
    return static_cast<int>(SysDaysToDate(sys_days{year_month_day{
        std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}}));
}

inline CivilDay civilDay(int number) {
    const year_month_day ymd{sys_days{days{number}} + DateDelta};
    return {number, static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), dayOfWeek(number)};
}

// The day `offset` days from `from`, offset in [-6, 1]; stays within the month without decoding
// when it can.
inline CivilDay shifted(const CivilDay& from, int offset) {
    const int day = from.Day + offset;
    if (day < 1 || day > 28)
        return civilDay(from.Number + offset);
    return {from.Number + offset, from.Year, from.Month, day, (from.WeekDay + 6 + offset) % 7 + 1};
}

// a / b rounded towards minus infinity (b > 0).
constexpr int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// The n-th such weekday of the month (n = 1 for the first). The rules ask only for second and
// third Mondays, which always lie within the month.
int GetNthWeekday(std::uint16_t Year, std::uint16_t Month, std::uint8_t N, std::uint8_t WeekDay) {
    const int first = dayNumber(Year, Month, 1);
    const int w1 = dayOfWeek(first);
    const int k = WeekDay >= w1 ? N - 1 : N;
    return first + 7 * k + (WeekDay - w1); // day 7k + (weekday - w1) + 1 of the month
}

// The formula's day of the month: Floor(Y * 0.242194 + C - Floor(Y / 4)) with Y = year - 1980,
// worked in millionths, exactly. No year of 1..9999 puts the sum on a whole number, so this gives
// the days that extended floating point gives.
int equinoxDayOfMonth(int year, int cMillionths) {
    const int y = year - 1980;
    const int q = floorDiv(y, 4);
    return floorDiv(y * 242194 + cMillionths - q * 1000000, 1000000);
}

// The day of March, or of September, that the formula gives, and 0 when it gives none: from
// 4652 (March) and 4960 (September) on it leaves the month, with day 0 and then negative days,
// and such a year has no equinox holiday.
int VernalEquinoxDay(std::uint16_t Year) {
    const int day = equinoxDayOfMonth(Year, Year >= 2100   ? 21851000
                                            : Year >= 1980 ? 20843100
                                                           : 20835700);
    return day >= 1 && day <= 31 ? day : 0;
}

int AutumnalEquinoxDay(std::uint16_t Year) {
    const int day = equinoxDayOfMonth(Year, Year >= 2100   ? 24248800
                                            : Year >= 1980 ? 23248800
                                                           : 23258800);
    return day >= 1 && day <= 30 ? day : 0;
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

// Per month, the days that a fixed-day row could name in some year, the days on which an n-th
// Monday row could (if they are Mondays), and the month's equinox row if it has one. No other day
// is a named holiday, which answers most questions without looking at the rows.
struct CandidateDays {
    std::uint32_t Fixed[13];   // bit d: day d of the month
    std::uint32_t Mondays[13]; // bit d: day d of the month, when it is a Monday
    RuleKind Equinox[13];      // FixedDay when the month has no equinox row
};

constexpr CandidateDays candidatesByMonth() {
    CandidateDays candidates{};
    for (const HolidayRule& rule : rules) {
        switch (rule.Kind) {
        case RuleKind::FixedDay:
            candidates.Fixed[rule.Month] |= std::uint32_t{1} << rule.Day;
            break;
        case RuleKind::NthMonday:
            candidates.Mondays[rule.Month] |= std::uint32_t{0x7F} << (7 * rule.Day - 6); // 7n-6..7n
            break;
        case RuleKind::VernalEquinox:
        case RuleKind::AutumnalEquinox:
            candidates.Equinox[rule.Month] = rule.Kind;
            break;
        }
    }
    return candidates;
}
constexpr CandidateDays candidateDays = candidatesByMonth();

// Days of the date's month that a row could name, right for the date itself and the day before
// it (bits Day and Day - 1): the weekday is known for those two. The date lies in years 1..9999.
inline std::uint32_t candidatesAround(const CivilDay& date) {
    std::uint32_t bits = candidateDays.Fixed[date.Month];
    const auto year = static_cast<std::uint16_t>(date.Year);
    switch (candidateDays.Equinox[date.Month]) {
    case RuleKind::VernalEquinox:
        bits |= std::uint32_t{1} << VernalEquinoxDay(year); // no equinox day: bit 0, no day
        break;
    case RuleKind::AutumnalEquinox:
        bits |= std::uint32_t{1} << AutumnalEquinoxDay(year);
        break;
    default:
        break;
    }
    const std::uint32_t mondays = candidateDays.Mondays[date.Month];
    if (date.WeekDay == monday)
        bits |= mondays & std::uint32_t{1} << date.Day;
    else if (date.WeekDay == monday + 1)
        bits |= mondays & std::uint32_t{1} << (date.Day - 1);
    return bits;
}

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
    switch (rule.Kind) {
    case RuleKind::FixedDay:
        return date.Day == rule.Day;
    case RuleKind::NthMonday:
        // Only a Monday on day 7n - 6 to 7n can be the n-th Monday.
        return date.WeekDay == monday && (date.Day - 1) / 7 + 1 == rule.Day &&
               date.Number == GetNthWeekday(year, rule.Month, rule.Day, monday);
    case RuleKind::VernalEquinox:
        return date.Day == VernalEquinoxDay(year);
    case RuleKind::AutumnalEquinox:
        return date.Day == AutumnalEquinoxDay(year);
    }
    return false;
}

// The named holidays only: never a substitute or citizens' holiday. A day outside years
// 1..9999 (a neighbour of the calendar's ends) is none.
bool IsNationalHoliday(const CivilDay& ADate, const char*& AName) {
    AName = nullptr;
    if (ADate.Year < 1 || ADate.Year > 9999 || (candidatesAround(ADate) >> ADate.Day & 1) == 0)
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
// NOTE: kept out of line, so that the quick answer in IsHoliday needs no stack frame for it.
[[gnu::noinline]] const char* holidayName(const CivilDay& date) {
    const char* name = nullptr;
    if (IsNationalHoliday(date, name))
        return name;

    const int dow = date.WeekDay;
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
        // The day before is asked first: it is known already, and for any day but a Monday it
        // must be named too.
        if (dow > monday && !isDayBeforeNamed())
            return nullptr;
        const bool sundayNamed =
            dow == monday ? isDayBeforeNamed() : IsNationalHoliday(shifted(date, 1 - dow), scratch);
        if (!sundayNamed)
            return nullptr;
        for (int back = 2; back <= dow - 2; ++back)
            if (!IsNationalHoliday(shifted(date, -back), scratch))
                return nullptr;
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
    const CivilDay date = civilDay(number);
    // Most days: neither this day nor the day before can be a named holiday, and then no rule
    // makes this day a holiday (each needs one of the two named, or it is a Sunday).
    if (date.Day >= 2 && (candidatesAround(date) >> (date.Day - 1) & 3) == 0)
        return false;
    const char* name = holidayName(date);
    if (name == nullptr)
        return false;
    AName = name;
    return true;
}
