#include "components/wzDateEditIsHoliday.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>

using namespace std::chrono;

namespace {

// 1 = Sunday, 2 = Monday, ... 7 = Saturday.
constexpr int dayOfWeek(int number) {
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

// a / b rounded towards minus infinity (b > 0).
constexpr int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((b - 1 - a) / b);
}

// The day of the month of its n-th such weekday (n = 1 for the first), from the weekday of its
// first day. The rules ask only for second and third Mondays, which always lie within the month.
constexpr int nthWeekdayOfMonth(int firstWeekDay, int N, int WeekDay) {
    const int k = WeekDay >= firstWeekDay ? N - 1 : N;
    return 7 * k + (WeekDay - firstWeekDay) + 1;
}

// The formula's day of the month: Floor(Y * 0.242194 + C - Floor(Y / 4)) with Y = year - 1980,
// worked in millionths, exactly. No year of 1..9999 puts the sum on a whole number, so this gives
// the days that extended floating point gives.
constexpr int equinoxDayOfMonth(int year, int cMillionths) {
    const int y = year - 1980;
    const int q = floorDiv(y, 4);
    return floorDiv(y * 242194 + cMillionths - q * 1000000, 1000000);
}

// The day of March, or of September, that the formula gives, and 0 when it gives none: from
// 4652 (March) and 4960 (September) on it leaves the month, with day 0 and then negative days,
// and such a year has no equinox holiday.
constexpr int VernalEquinoxDay(std::uint16_t Year) {
    const int day = equinoxDayOfMonth(Year, Year >= 2100   ? 21851000
                                            : Year >= 1980 ? 20843100
                                                           : 20835700);
    return day >= 1 && day <= 31 ? day : 0;
}

constexpr int AutumnalEquinoxDay(std::uint16_t Year) {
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
// Monday row could (if they are Mondays), the month's equinox row if it has one, and the days
// that a fixed-day or equinox row could name in some year. No other day is a named holiday, which
// answers most questions without looking at the rows, or at the year.
struct CandidateDays {
    std::uint32_t Fixed[13];   // bit d: day d of the month
    std::uint32_t Mondays[13]; // bit d: day d of the month, when it is a Monday
    RuleKind Equinox[13];      // FixedDay when the month has no equinox row
    std::uint32_t Dated[13];   // bit d: day d of the month
};

constexpr std::uint32_t equinoxDaysOfYears(const HolidayRule& rule) {
    std::uint32_t days = 0;
    for (int year = rule.FirstYear; year <= rule.LastYear; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        days |= std::uint32_t{1} << (rule.Kind == RuleKind::VernalEquinox ? VernalEquinoxDay(y)
                                                                          : AutumnalEquinoxDay(y));
    }
    return days & ~std::uint32_t{1}; // bit 0: the years without an equinox day
}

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
            candidates.Dated[rule.Month] |= equinoxDaysOfYears(rule);
            break;
        }
    }
    for (int month = 1; month <= 12; ++month)
        candidates.Dated[month] |= candidates.Fixed[month];
    return candidates;
}
constexpr CandidateDays candidateDays = candidatesByMonth();

constexpr unsigned monthLength(int year, int month) {
    return static_cast<unsigned>((std::chrono::year{year} / month / last).day());
}

// The calendar repeats its days, months and weekdays every 400 years.
constexpr int daysOf400Years = 146097;
constexpr int firstDayOfCalendar = dayNumber(1, 1, 1);

// One bit per day of the 400 years from 1 January of year 1: set when the day, or the day before
// it, can be a named holiday in some year (an n-th Monday row only on Mondays). Every holiday is
// a named day or follows one, so a clear bit answers without decoding the date.
struct CycleDays {
    std::uint64_t Bits[(daysOf400Years + 63) / 64];
};

// Days d of a month, as bit d, that are the given weekday, when its first day is `firstWeekDay`.
constexpr std::uint32_t weekdaysOfMonth(int firstWeekDay, int weekDay, unsigned length) {
    std::uint32_t days = 0;
    for (unsigned day = static_cast<unsigned>((weekDay - firstWeekDay + 7) % 7) + 1; day <= length;
         day += 7)
        days |= std::uint32_t{1} << day;
    return days;
}

constexpr CycleDays possibleDaysOfCycle() {
    CycleDays cycle{};
    int index = 0;                                    // of the month's first day
    int firstWeekDay = dayOfWeek(firstDayOfCalendar); // of the month's first day
    for (int year = 1; year <= 400; ++year)
        for (int month = 1; month <= 12; ++month) {
            const unsigned length = monthLength(year, month);
            const std::uint64_t possible =
                candidateDays.Dated[month] |
                (candidateDays.Mondays[month] & weekdaysOfMonth(firstWeekDay, monday, length));
            // Bit k for the month's day k + 1 when it or the day before can be named; the bit
            // past the month's last day falls on the next month's first.
            const std::uint64_t bits = (possible | possible << 1) >> 1;
            cycle.Bits[index / 64] |= bits << (index % 64);
            if (index % 64 != 0 && index / 64 + 1 < static_cast<int>(std::size(cycle.Bits)))
                cycle.Bits[index / 64 + 1] |= bits >> (64 - index % 64);
            index += static_cast<int>(length);
            firstWeekDay = (firstWeekDay - 1 + static_cast<int>(length)) % 7 + 1;
        }
    return cycle;
}
constexpr CycleDays possibleDays = possibleDaysOfCycle();
static_assert(((candidateDays.Dated[12] | candidateDays.Mondays[12]) >> 31 & 1) == 0);

inline bool mayBeHoliday(int number) {
    const auto index = static_cast<unsigned>(number - firstDayOfCalendar) % daysOf400Years;
    return (possibleDays.Bits[index / 64] >> (index % 64) & 1) != 0;
}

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

constexpr bool inYears(const HolidayRule& rule, int year) {
    return year >= rule.FirstYear && year <= rule.LastYear &&
           (year < rule.ExceptFirst || year > rule.ExceptLast);
}

// The rows of a month that apply change only at a few years. A span of years from one such year
// to the next has the same fixed days, n-th Mondays and equinox row, kept here so that the named
// days of a month need no look at the rows' years.
struct RowSpan {
    int FromYear;
    std::uint32_t FixedDays; // bit d: day d of the month
    std::uint8_t Mondays;    // bit n: the n-th Monday
    bool Equinox;            // the month's equinox row applies
};

constexpr int maxSpans = 16;

struct MonthSpans {
    RowSpan Spans[13][maxSpans]; // by month, in year order
    int Count[13];
};

constexpr RowSpan spanFrom(int month, int year) {
    RowSpan span{year, 0, 0, false};
    for (int row = monthIndex.First[month]; row < monthIndex.First[month + 1]; ++row) {
        const HolidayRule& rule = rules[row];
        if (!inYears(rule, year))
            continue;
        if (rule.Kind == RuleKind::FixedDay)
            span.FixedDays |= std::uint32_t{1} << rule.Day;
        else if (rule.Kind == RuleKind::NthMonday)
            span.Mondays |= static_cast<std::uint8_t>(1 << rule.Day);
        else
            span.Equinox = true;
    }
    return span;
}

constexpr bool sameRows(const RowSpan& a, const RowSpan& b) {
    return a.FixedDays == b.FixedDays && a.Mondays == b.Mondays && a.Equinox == b.Equinox;
}

constexpr MonthSpans spansByMonth() {
    MonthSpans spans{};
    for (int month = 1; month <= 12; ++month) {
        // The years at which a row of the month starts or stops applying, in order.
        int starts[4 * ruleCount + 1] = {1};
        int count = 1;
        for (int row = monthIndex.First[month]; row < monthIndex.First[month + 1]; ++row)
            for (int year : {int{rules[row].FirstYear}, rules[row].LastYear + 1,
                             int{rules[row].ExceptFirst}, rules[row].ExceptLast + 1})
                if (year > 1)
                    starts[count++] = year;
        std::sort(starts, starts + count);
        for (int i = 0; i < count; ++i) {
            const RowSpan span = spanFrom(month, starts[i]);
            int& n = spans.Count[month];
            if (n == 0 || !sameRows(spans.Spans[month][n - 1], span))
                spans.Spans[month][n++] = span;
        }
    }
    return spans;
}
constexpr MonthSpans monthSpans = spansByMonth();

// Bit d for each day d of the month that a row names in that year.
std::uint32_t namedDaysOf(int year, int month) {
    const RowSpan* span = &monthSpans.Spans[month][monthSpans.Count[month] - 1];
    while (span->FromYear > year)
        --span;
    std::uint32_t bits = span->FixedDays;
    if (span->Mondays != 0) {
        const int firstWeekDay = dayOfWeek(dayNumber(year, static_cast<unsigned>(month), 1));
        for (int n = 1; n <= 5; ++n)
            if (span->Mondays >> n & 1)
                bits |= std::uint32_t{1} << nthWeekdayOfMonth(firstWeekDay, n, monday);
    }
    if (span->Equinox) {
        const auto y = static_cast<std::uint16_t>(year); // [1, 10000]
        bits |= std::uint32_t{1} << (candidateDays.Equinox[month] == RuleKind::VernalEquinox
                                         ? VernalEquinoxDay(y)
                                         : AutumnalEquinoxDay(y));
    }
    return bits & ~std::uint32_t{1}; // bit 0: a year without an equinox day
}

bool matches(const HolidayRule& rule, const CivilDay& date) {
    if (!inYears(rule, date.Year))
        return false;
    const auto year = static_cast<std::uint16_t>(date.Year); // [1948, 9999]
    switch (rule.Kind) {
    case RuleKind::FixedDay:
        return date.Day == rule.Day;
    case RuleKind::NthMonday:
        // The n-th Monday is the Monday among days 7n - 6 to 7n.
        return date.WeekDay == monday && (date.Day - 1) / 7 + 1 == rule.Day;
    case RuleKind::VernalEquinox:
        return date.Day == VernalEquinoxDay(year);
    case RuleKind::AutumnalEquinox:
        return date.Day == AutumnalEquinoxDay(year);
    }
    return false;
}

// The named holidays only: never a substitute or citizens' holiday. `candidates` are the date's
// candidatesAround.
bool IsNationalHoliday(const CivilDay& ADate, std::uint32_t candidates, const char*& AName) {
    AName = nullptr;
    if ((candidates >> ADate.Day & 1) == 0)
        return false;
    for (int row = monthIndex.First[ADate.Month]; row < monthIndex.First[ADate.Month + 1]; ++row)
        if (matches(rules[row], ADate)) {
            AName = rules[row].Name;
            return true;
        }
    return false;
}

struct MonthOfYear {
    int Year;
    int Month; // [1, 12]
};

MonthOfYear monthBefore(int year, int month) {
    return month == 1 ? MonthOfYear{year - 1, 12} : MonthOfYear{year, month - 1};
}

MonthOfYear monthAfter(int year, int month) {
    return month == 12 ? MonthOfYear{year + 1, 1} : MonthOfYear{year, month + 1};
}

// Which days from the Sunday before the date to the day after it are named holidays: bit 7 + k
// for the day k days from the date, k in [1 - weekday, 1]. The date lies in years 1948..9999.
std::uint32_t namedAround(const CivilDay& date) {
    std::uint64_t bits = std::uint64_t{namedDaysOf(date.Year, date.Month)} << 7 >> date.Day;
    if (date.Day < date.WeekDay) {
        const MonthOfYear before = monthBefore(date.Year, date.Month);
        bits |= std::uint64_t{namedDaysOf(before.Year, before.Month)} << 7 >>
                (monthLength(before.Year, before.Month) + static_cast<unsigned>(date.Day));
    } else if (static_cast<unsigned>(date.Day) == monthLength(date.Year, date.Month)) {
        const MonthOfYear after = monthAfter(date.Year, date.Month);
        bits |= std::uint64_t{namedDaysOf(after.Year, after.Month) >> 1 & 1} << 8;
    }
    return static_cast<std::uint32_t>(bits & 0x1FF);
}

// The steps run in order and the first that decides ends the call. Only named holidays count as
// neighbours, so a substitute or citizens' holiday never makes its neighbour one.
const char* holidayName(const CivilDay& date, std::uint32_t candidates) {
    const char* name = nullptr;
    if (IsNationalHoliday(date, candidates, name))
        return name;

    // Every step below needs the day before named, and none makes a Sunday a holiday.
    const int dow = date.WeekDay;
    if (dow == sunday)
        return nullptr;
    const std::uint32_t named = namedAround(date);
    const auto isNamed = [named](int offset) { return (named >> (7 + offset) & 1) != 0; };
    if (!isNamed(-1))
        return nullptr;

    // The Monday after a Sunday holiday.
    if (date.Number >= substituteMondayFrom && dow == monday)
        return substituteHoliday;

    // A day between two named holidays (a Sunday stays a Sunday).
    if (date.Number >= citizensHolidayFrom && isNamed(1))
        return citizensHoliday;

    // The first day after a Sunday holiday, within its week, that is no named holiday itself:
    // the Sunday and every day between it and this one are named holidays.
    if (date.Number >= substituteInWeekFrom) {
        const std::uint32_t sinceSunday = ((std::uint32_t{1} << (dow - 1)) - 1) << (8 - dow);
        if ((named & sinceSunday) == sinceSunday)
            return substituteHoliday;
    }
    return nullptr;
}

// NOTE: kept out of line, so that the quick answer in IsHoliday needs no stack frame for it.
[[gnu::noinline]] bool nameHoliday(const CivilDay& date, std::uint32_t candidates, String& AName) {
    const char* name = holidayName(date, candidates);
    if (name == nullptr)
        return false;
    AName = name;
    return true;
}

} // namespace

bool IsHoliday(TDateTime ADate, String& AName) {
    AName.clear();
    if (!IsValidDateValue(ADate))
        return false;
    const int number = static_cast<int>(ADate); // the whole part: truncated, as date values are
    if (number < firstHoliday)
        return false;
    if (!mayBeHoliday(number))
        return false;
    // Neither this day nor the day before named: no rule makes this day a holiday (each needs
    // one of the two named). The year is known now, and with it the equinox days.
    const CivilDay date = civilDay(number);
    const std::uint32_t candidates = candidatesAround(date);
    if (date.Day >= 2 && (candidates >> (date.Day - 1) & 3) == 0)
        return false;
    return nameHoliday(date, candidates, AName);
}

std::uint32_t HolidayCandidateDays(int Year, int Month) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12)
        return 0;
    // A day that no row names is a holiday only when the day before is named: a substitute
    // holiday follows a named Sunday or a run of named days, a citizens' holiday sits between
    // two named days.
    const std::uint32_t named = namedDaysOf(Year, Month);
    std::uint32_t bits = named | named << 1;
    const MonthOfYear before = monthBefore(Year, Month);
    if (before.Year >= 1) {
        const unsigned lastDay = monthLength(before.Year, before.Month);
        // The rows of most months can never name the last day: no need to work out their year.
        const bool mayBeNamed =
            candidateDays.Equinox[before.Month] != RuleKind::FixedDay ||
            ((candidateDays.Fixed[before.Month] | candidateDays.Mondays[before.Month]) >> lastDay &
             1) != 0;
        if (mayBeNamed && (namedDaysOf(before.Year, before.Month) >> lastDay & 1) != 0)
            bits |= 2;
    }
    const auto daysOfMonth =
        static_cast<std::uint32_t>((std::uint64_t{2} << monthLength(Year, Month)) - 2);
    return bits & daysOfMonth;
}
