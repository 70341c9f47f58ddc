#include "components/wzDateEditIsHoliday.h"

#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

struct DayCase {
    int Year, Month, Day;
    const char* Name; // "" for no holiday
};

// The name of the day, or "" when it is no holiday; checks that the result and the name agree.
String holidayOf(TDateTime date) {
    String name = "left over";
    const bool result = IsHoliday(date, name);
    EXPECT_EQ(result, !name.empty()) << FormatDateTime("yyyy-mm-dd", date);
    return name;
}

String holidayOf(int year, int month, int day) {
    return holidayOf(EncodeDate(year, month, day));
}

void expectDays(const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases)
        EXPECT_EQ(holidayOf(c.Year, c.Month, c.Day), c.Name)
            << c.Year << "-" << c.Month << "-" << c.Day;
}

TEST(IsHoliday, EdgeCaseTable) {
    expectDays({
        {1947, 1, 1, ""},
        {1948, 1, 1, "元日"},
        {1948, 3, 21, ""}, // the vernal equinox rule starts in 1949
        {1948, 9, 23, "秋分の日"},
        {1949, 3, 21, "春分の日"},
        {1959, 4, 10, "皇太子ヘクモ親王の結婚の儀"},
        {1973, 2, 12, ""}, // Monday after a Sunday holiday, before 12 April 1973
        {1973, 4, 30, "振替休日"},
        {1987, 5, 4, "振替休日"},
        {1988, 5, 4, "国民の休日"},
        {1988, 12, 23, ""},
        {1989, 2, 24, "ミサロの大喪の礼"},
        {1989, 4, 29, "みどりの日"},
        {1989, 12, 23, "天皇誕生日"},
        {1990, 11, 12, "即位礼正殿の儀"},
        {1993, 6, 9, "皇太子ソラヌ親王の結婚の儀"},
        {1998, 5, 4, "振替休日"}, // the substitute rule comes before the citizens' one
        {1999, 1, 15, "成人の日"},
        {2000, 1, 10, "成人の日"},
        {2000, 1, 15, ""},
        {2003, 5, 4, ""}, // a Sunday between two named holidays
        {2006, 5, 4, "国民の休日"},
        {2007, 5, 4, "みどりの日"},
        {2008, 5, 6, "振替休日"},
        {2009, 9, 22, "国民の休日"},
        {2015, 5, 6, "振替休日"},
        {2015, 9, 22, "国民の休日"},
        {2018, 12, 24, "振替休日"},
        {2019, 2, 23, ""},
        {2019, 4, 30, "国民の休日"},
        {2019, 5, 1, "天皇の即位"},
        {2019, 5, 2, "国民の休日"},
        {2019, 5, 3, "憲法記念日"},
        {2019, 5, 4, "みどりの日"},
        {2019, 5, 5, "こどもの日"},
        {2019, 5, 6, "振替休日"},
        {2019, 5, 7, ""},
        {2019, 8, 12, "振替休日"},
        {2019, 8, 13, ""}, // the Monday between is a substitute holiday, not a named one
        {2019, 10, 14, "体育の日"},
        {2019, 10, 22, "即位礼正殿の儀"},
        {2019, 12, 23, ""},
        {2020, 2, 23, "天皇誕生日"},
        {2020, 2, 24, "振替休日"},
        {2020, 7, 20, ""},
        {2020, 7, 23, "海の日"},
        {2020, 7, 24, "スポーツの日"},
        {2020, 8, 10, "山の日"},
        {2020, 8, 11, ""},
        {2020, 10, 12, ""},
        {2026, 9, 22, "国民の休日"},
    });
}

// The moves of 2021: the law put three holidays on other days than the ordinary rows give.
TEST(IsHoliday, MovesOf2021) {
    expectDays({
        {2021, 7, 19, ""},
        {2021, 7, 22, "海の日"},
        {2021, 7, 23, "スポーツの日"},
        {2021, 8, 8, "山の日"},
        {2021, 8, 9, "振替休日"},
        {2021, 8, 11, ""},
        {2021, 10, 11, ""},
        // From 2022 on the ordinary rows apply again.
        {2022, 7, 18, "海の日"},
        {2022, 8, 11, "山の日"},
        {2022, 10, 10, "スポーツの日"},
    });
}

TEST(IsHoliday, EquinoxDays) {
    expectDays({
        {1979, 3, 21, "春分の日"},
        {1979, 9, 24, "秋分の日"}, // floors round towards minus infinity
        {1980, 3, 20, "春分の日"},
        {1980, 9, 23, "秋分の日"},
        {2019, 3, 21, "春分の日"},
        {2019, 9, 23, "秋分の日"},
        {2020, 3, 20, "春分の日"},
        {2020, 9, 22, "秋分の日"},
        {2099, 3, 20, "春分の日"},
        {2099, 9, 23, "秋分の日"},
        {2100, 3, 20, "春分の日"},
        {2100, 9, 23, "秋分の日"},
        {4651, 3, 1, "春分の日"},
        {4651, 9, 4, "秋分の日"},
    });
}

// The equinox formula as the rules state it, in extended floating point: the day of the month,
// which may be 0 or negative once the formula leaves the month.
int equinoxByFormula(int year, bool vernal) {
    const long double c = year >= 2100   ? (vernal ? 21.851L : 24.2488L)
                          : year >= 1980 ? (vernal ? 20.8431L : 23.2488L)
                                         : (vernal ? 20.8357L : 23.2588L);
    const long double y = year - 1980;
    return static_cast<int>(std::floor(y * 0.242194L + c - std::floor(y / 4)));
}

// For every year of the rules the equinox holiday is the formula's day, and no other day of the
// month has its name. A year whose formula leaves the month (from 4652 in March, 4960 in
// September) has none. From 2296 on the autumnal equinox may fall on the third Monday, which the
// earlier row names "敬老の日".
TEST(IsHoliday, EquinoxDayOfEveryYear) {
    for (int year = 1948; year <= 9999; ++year) {
        for (const bool vernal : {true, false}) {
            const int month = vernal ? 3 : 9;
            const String equinox = vernal ? "春分の日" : "秋分の日";
            const int expected = equinoxByFormula(year, vernal);
            for (int day = 1; day <= (vernal ? 31 : 30); ++day) {
                const String name = holidayOf(year, month, day);
                if (day != expected || (vernal && year == 1948)) {
                    ASSERT_NE(name, equinox) << year << "-" << month << "-" << day;
                } else if (name != equinox) {
                    const bool thirdMonday =
                        DayOfWeek(EncodeDate(year, month, day)) == 2 && day >= 15 && day <= 21;
                    ASSERT_TRUE(!vernal && thirdMonday && name == "敬老の日")
                        << year << "-" << month << "-" << day << " " << name;
                }
            }
        }
    }
    EXPECT_EQ(equinoxByFormula(4651, true), 1);
    EXPECT_EQ(equinoxByFormula(4652, true), 0);
    EXPECT_EQ(equinoxByFormula(4959, false), 1);
    EXPECT_EQ(equinoxByFormula(4960, false), 0);
}

TEST(IsHoliday, SecondAndThirdMondays) {
    expectDays({
        {2019, 1, 14, "成人の日"},
        {2019, 1, 7, ""},
        {2018, 10, 8, "体育の日"}, // October 2018 begins on a Monday
        {2026, 7, 20, "海の日"},   // July 2026 begins on a Wednesday, like July 2020
        {2024, 9, 16, "敬老の日"}, // September 2024 begins on a Sunday
        {2024, 9, 9, ""},
        {2026, 9, 21, "敬老の日"}, // September 2026 begins on a Tuesday
        {2026, 9, 14, ""},
    });
}

TEST(IsHoliday, HolidaysPerYear) {
    const std::map<int, int> expected = {{2019, 22}, {2020, 18}, {2021, 17}};
    for (const auto& [year, count] : expected) {
        int found = 0;
        for (TDateTime date = EncodeDate(year, 1, 1); date <= EncodeDate(year, 12, 31); ++date)
            found += !holidayOf(date).empty();
        EXPECT_EQ(found, count) << year;
    }
}

// The time of day does not change the answer; for a value before 1899-12-30 the whole part is
// the value truncated towards zero, as date values have it.
TEST(IsHoliday, IgnoresTheTimeOfDay) {
    EXPECT_EQ(holidayOf(EncodeDate(2019, 5, 6) + 0.75), "振替休日");
    EXPECT_EQ(holidayOf(EncodeDate(2019, 5, 7) - 0.25), "振替休日");
    EXPECT_EQ(holidayOf(EncodeDate(2019, 5, 7) - 1e-9), "振替休日");
}

TEST(IsHoliday, ValuesOutsideTheCalendarAreNoHoliday) {
    const double inf = std::numeric_limits<double>::infinity();
    for (TDateTime date : {MinDateTime - 1, MinDateTime - 0.999, MaxDateTime + 1e-6, 2958466.0,
                           -1e300, 1e300, inf, -inf, std::nan("")})
        EXPECT_EQ(holidayOf(date), "") << date;
    EXPECT_EQ(holidayOf(1, 1, 1), "");
    EXPECT_EQ(holidayOf(MinDateTime - 0.5), ""); // still 0001-01-01
    EXPECT_EQ(holidayOf(9999, 1, 1), "元日");
    EXPECT_EQ(holidayOf(9999, 12, 31), "");
}

// The rules transcribed plainly, as a second opinion on every day: each question decodes the
// date and runs the month's rows in order, each neighbour is asked afresh. The unit under test
// takes shortcuts (candidate days, neighbours decoded from the date, answers reused), and must
// agree with this on every day.
struct Row {
    int Month;
    char Kind; // 'd' day of the month, 'm' n-th Monday, 'v' vernal, 'a' autumnal equinox
    int Day, First, Last, ExceptFirst, ExceptLast;
    const char* Name;
};

const Row plainRows[] = {
    {1, 'd', 1, 1948, 9999, 0, 0, "元日"},
    {1, 'd', 15, 1948, 1999, 0, 0, "成人の日"},
    {1, 'm', 2, 2000, 9999, 0, 0, "成人の日"},
    {2, 'd', 11, 1967, 9999, 0, 0, "建国記念の日"},
    {2, 'd', 23, 2020, 9999, 0, 0, "天皇誕生日"},
    {2, 'd', 24, 1989, 1989, 0, 0, "ミサロの大喪の礼"},
    {3, 'v', 0, 1949, 9999, 0, 0, "春分の日"},
    {4, 'd', 29, 1948, 1988, 0, 0, "天皇誕生日"},
    {4, 'd', 29, 1989, 2006, 0, 0, "みどりの日"},
    {4, 'd', 29, 2007, 9999, 0, 0, "昭和の日"},
    {4, 'd', 10, 1959, 1959, 0, 0, "皇太子ヘクモ親王の結婚の儀"},
    {5, 'd', 1, 2019, 2019, 0, 0, "天皇の即位"},
    {5, 'd', 3, 1948, 9999, 0, 0, "憲法記念日"},
    {5, 'd', 4, 2007, 9999, 0, 0, "みどりの日"},
    {5, 'd', 5, 1948, 9999, 0, 0, "こどもの日"},
    {6, 'd', 9, 1993, 1993, 0, 0, "皇太子ソラヌ親王の結婚の儀"},
    {7, 'd', 20, 1996, 2002, 0, 0, "海の日"},
    {7, 'd', 23, 2020, 2020, 0, 0, "海の日"},
    {7, 'd', 22, 2021, 2021, 0, 0, "海の日"},
    {7, 'm', 3, 2003, 9999, 2020, 2021, "海の日"},
    {7, 'd', 24, 2020, 2020, 0, 0, "スポーツの日"},
    {7, 'd', 23, 2021, 2021, 0, 0, "スポーツの日"},
    {8, 'd', 11, 2016, 9999, 2020, 2021, "山の日"},
    {8, 'd', 10, 2020, 2020, 0, 0, "山の日"},
    {8, 'd', 8, 2021, 2021, 0, 0, "山の日"},
    {9, 'd', 15, 1966, 2002, 0, 0, "敬老の日"},
    {9, 'm', 3, 2003, 9999, 0, 0, "敬老の日"},
    {9, 'a', 0, 1948, 9999, 0, 0, "秋分の日"},
    {10, 'd', 10, 1966, 1999, 0, 0, "体育の日"},
    {10, 'd', 22, 2019, 2019, 0, 0, "即位礼正殿の儀"},
    {10, 'm', 2, 2000, 2019, 0, 0, "体育の日"},
    {10, 'm', 2, 2022, 9999, 0, 0, "スポーツの日"},
    {11, 'd', 3, 1948, 9999, 0, 0, "文化の日"},
    {11, 'd', 23, 1948, 9999, 0, 0, "勤労感謝の日"},
    {11, 'd', 12, 1990, 1990, 0, 0, "即位礼正殿の儀"},
    {12, 'd', 23, 1989, 2018, 0, 0, "天皇誕生日"},
};

TDateTime plainNthMonday(int year, int month, int n) {
    const int w1 = DayOfWeek(EncodeDate(year, month, 1));
    const int k = 2 >= w1 ? n - 1 : n;
    return EncodeDate(year, month, 7 * k + (2 - w1) + 1);
}

String plainNamed(TDateTime date) {
    std::uint16_t year = 0, month = 0, day = 0;
    if (!TryDecodeDate(date, year, month, day))
        return "";
    for (const Row& row : plainRows) {
        if (row.Month != month || year < row.First || year > row.Last ||
            (year >= row.ExceptFirst && year <= row.ExceptLast))
            continue;
        bool match = false;
        if (row.Kind == 'd') {
            match = day == row.Day;
        } else if (row.Kind == 'm') {
            match = date == plainNthMonday(year, month, row.Day);
        } else {
            const int equinox = equinoxByFormula(year, row.Kind == 'v');
            TDateTime equinoxDate = 0;
            match = TryEncodeDate(year, month, equinox, equinoxDate) && date == equinoxDate;
        }
        if (match)
            return row.Name;
    }
    return "";
}

String plainHoliday(TDateTime date) {
    static const TDateTime substituteMonday = EncodeDate(1973, 4, 12);
    static const TDateTime citizens = EncodeDate(1988, 5, 4);
    static const TDateTime substituteInWeek = EncodeDate(2008, 5, 6);
    if (const String name = plainNamed(date); !name.empty())
        return name;
    const int d = DayOfWeek(date);
    if (date >= substituteMonday && d == 2 && !plainNamed(date - 1).empty())
        return "振替休日";
    if (date >= citizens && d != 1 && !plainNamed(date - 1).empty() &&
        !plainNamed(date + 1).empty())
        return "国民の休日";
    if (date >= substituteInWeek && d != 1) {
        if (plainNamed(date - d + 1).empty())
            return "";
        for (int back = 1; back <= d - 2; ++back)
            if (plainNamed(date - back).empty())
                return "";
        return "振替休日";
    }
    return "";
}

TEST(IsHoliday, AgreesWithThePlainRulesOnEveryDay) {
    String name;
    for (TDateTime date = EncodeDate(1948, 1, 1); date <= EncodeDate(9999, 12, 31); ++date) {
        IsHoliday(date, name);
        ASSERT_EQ(name, plainHoliday(date)) << FormatDateTime("yyyy-mm-dd", date);
    }
}

// Every day of the calendar: nothing raises, the name is one of the known ones exactly when the
// result is true, and the derived days off sit where their rules put them.
TEST(IsHoliday, EveryDayOfTheCalendar) {
    const std::set<String> named = {"元日",
                                    "成人の日",
                                    "建国記念の日",
                                    "天皇誕生日",
                                    "ミサロの大喪の礼",
                                    "春分の日",
                                    "みどりの日",
                                    "昭和の日",
                                    "皇太子ヘクモ親王の結婚の儀",
                                    "天皇の即位",
                                    "憲法記念日",
                                    "こどもの日",
                                    "皇太子ソラヌ親王の結婚の儀",
                                    "海の日",
                                    "スポーツの日",
                                    "山の日",
                                    "敬老の日",
                                    "秋分の日",
                                    "体育の日",
                                    "即位礼正殿の儀",
                                    "文化の日",
                                    "勤労感謝の日"};
    const auto isNamed = [&](TDateTime date) { return named.count(holidayOf(date)) == 1; };
    String name;
    for (TDateTime date = EncodeDate(1, 1, 1); date <= EncodeDate(9999, 12, 31); ++date) {
        bool result = false;
        ASSERT_NO_THROW(result = IsHoliday(date, name)) << date;
        ASSERT_EQ(result, !name.empty()) << date;
        if (!result || named.count(name))
            continue;
        const String day = FormatDateTime("yyyy-mm-dd", date) + " " + name;
        ASSERT_NE(DayOfWeek(date), 1) << day;
        ASSERT_TRUE(isNamed(date - 1)) << day;
        if (name == "国民の休日")
            ASSERT_TRUE(isNamed(date + 1)) << day;
        else
            ASSERT_EQ(name, "振替休日");
    }
}

// Every holiday of the calendar is among its month's candidate days, and no candidate lies
// outside the month; how many non-holidays are candidates says how much a listing saves.
TEST(HolidayCandidateDays, HoldEveryHolidayOfEveryMonth) {
    String name;
    long candidates = 0, holidays = 0;
    for (int year = 1; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month) {
            const std::uint32_t days = HolidayCandidateDays(year, month);
            const int length = DaysInAMonth(year, month);
            ASSERT_EQ(days & ~((std::uint64_t{2} << length) - 2), 0u) << year << "-" << month;
            const TDateTime first = EncodeDate(year, month, 1);
            for (int day = 1; day <= length; ++day) {
                const bool candidate = (days >> day & 1) != 0;
                const bool holiday = IsHoliday(first + day - 1, name);
                ASSERT_TRUE(candidate || !holiday) << year << "-" << month << "-" << day;
                candidates += candidate;
                holidays += holiday;
            }
        }
    EXPECT_LT(candidates, 2 * holidays);
}

TEST(HolidayCandidateDays, NoneOutsideTheCalendar) {
    for (const auto& [year, month] : std::vector<std::pair<int, int>>{
             {0, 1}, {10000, 1}, {-1, 5}, {2019, 0}, {2019, 13}, {1947, 12}, {1, 1}})
        EXPECT_EQ(HolidayCandidateDays(year, month), 0u) << year << "-" << month;
    // 1 and 3 to 5 are named, 2 and 6 follow named days.
    EXPECT_EQ(HolidayCandidateDays(2019, 5), 0b111111u << 1);
}

} // namespace
