/*
 * Checks TDateTime as a count of days from 1899-12-30 with the time of day in the fraction, over
 * the years 1 to 9999. A table of known days ties the count and the weekdays to the calendar,
 * which a round trip alone could not do, since a shifted count would survive it. A sweep then
 * walks through every day for gaps, and further tests cover fractions, refused input and month
 * lengths. The last test reads the system clock and the local time zone, so its input changes from
 * run to run.
 */
#include "platform/rtl/TDateTime.h"

#include "platform/rtl/Exception.h"
#include "tests/TableCases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>

namespace {

// Holds ints, not the 16-bit values DecodeDate gives, so that it can also carry refused input such
// as -5 or 65537.
struct Ymd {
    int Year, Month, Day;
};

Ymd decode(TDateTime date) {
    std::uint16_t y = 0, m = 0, d = 0;
    DecodeDate(date, y, m, d);
    return {y, m, d};
}

TEST(TDateTime, KnownDays) {
    struct Case {
        int Year, Month, Day;
        TDateTime Value;
        int WeekDay;
    };
    // Weekdays run from 1 for Sunday to 7 for Saturday. 1900 was no leap year, so 28 February is
    // 60 and 1 March follows directly as 61.
    const Case cases[] = {
        {1899, 12, 30, 0, 7},    {1899, 12, 29, -1, 6},      {1900, 1, 1, 2, 2},
        {1900, 2, 28, 60, 4},    {1900, 3, 1, 61, 5},        {1970, 1, 1, 25569, 5},
        {2000, 2, 29, 36585, 3}, {2019, 1, 1, 43466, 3},     {2019, 5, 1, 43586, 4},
        {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Value) << c.Year << "-" << c.Month;
        EXPECT_EQ(DayOfWeek(c.Value), c.WeekDay) << c.Value;
        const Ymd back = decode(c.Value);
        EXPECT_EQ(back.Year, c.Year);
        EXPECT_EQ(back.Month, c.Month);
        EXPECT_EQ(back.Day, c.Day);
    }
}

// Every day of years 1..9999: decoding and encoding again gives the same value, the days follow
// one another without gap, and the weekdays cycle.
TEST(TDateTime, RoundTripOfEveryDay) {
    // The day before 0001-01-01, so that the first step of the loop passes as a change of year.
    Ymd previous{0, 12, 31};
    int weekDay = DayOfWeek(MinDateTime);
    // Stepping a floating-point value by one is exact here, as whole numbers of this size have no
    // rounding error.
    for (TDateTime date = MinDateTime; date <= 2958465; ++date) {
        const Ymd ymd = decode(date);
        ASSERT_EQ(EncodeDate(ymd.Year, ymd.Month, ymd.Day), date);
        const bool nextDay =
            ymd.Year == previous.Year && ymd.Month == previous.Month && ymd.Day == previous.Day + 1;
        const bool nextMonth =
            ymd.Day == 1 &&
            ((ymd.Year == previous.Year && ymd.Month == previous.Month + 1) ||
             (ymd.Year == previous.Year + 1 && ymd.Month == 1 && previous.Month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << ymd.Year << "-" << ymd.Month << "-" << ymd.Day;
        // The made-up starting day is in year 0, for which DaysInAMonth throws, so the first step
        // is left out. From then on a month may end only on its last day.
        if (nextMonth && previous.Year > 0) {
            ASSERT_EQ(previous.Day, DaysInAMonth(previous.Year, previous.Month));
        }
        ASSERT_EQ(DayOfWeek(date), weekDay);
        // Goes from 7 back to 1: 7 % 7 + 1 = 1, while 3 % 7 + 1 = 4.
        weekDay = weekDay % 7 + 1;
        previous = ymd;
    }
    EXPECT_EQ(previous.Year, 9999);
}

TEST(TDateTime, EncodeDateRaisesForDaysThatDoNotExist) {
    // 65537 is 65536 + 1 and would become year 1 if cut to 16 bits, so the range has to be checked
    // on the full int.
    const Ymd cases[] = {{0, 1, 1},     {10000, 1, 1}, {-5, 1, 1},    {2019, 0, 1},
                         {2019, 13, 1}, {2019, 1, 0},  {2019, 1, 32}, {2019, 2, 29},
                         {1900, 2, 29}, {2020, 2, 30}, {2019, 4, 31}, {65537, 1, 1}};
    for (const Ymd& c : cases) {
        TDateTime value = 42;
        EXPECT_FALSE(TryEncodeDate(c.Year, c.Month, c.Day, value)) << c.Year << "-" << c.Month;
        EXPECT_EQ(value, 42); // left as it was
        EXPECT_THROW(EncodeDate(c.Year, c.Month, c.Day), EConvertError);
    }
    TDateTime value = 0;
    EXPECT_TRUE(TryEncodeDate(2000, 2, 29, value));
    EXPECT_EQ(value, 36585);
}

TEST(TDateTime, ErrorMessagesNameTheFault) {
    const auto message = [](int y, int m, int d) {
        try {
            EncodeDate(y, m, d);
        } catch (const EConvertError& e) {
            return e.Message();
        }
        // Reached when nothing was thrown; the empty text then fails the comparison.
        return String();
    };
    EXPECT_EQ(message(2019, 2, 29), "Invalid date 2019-2-29: the month has days 1 to 28");
    EXPECT_EQ(message(2019, 13, 1), "Invalid date 2019-13-1: the month must lie in 1 to 12");
    EXPECT_EQ(message(10000, 1, 1), "Invalid date 10000-1-1: the year must lie in 1 to 9999");
}

// The whole part is the value truncated towards zero; the time is the fraction's magnitude.
TEST(TDateTime, TimeOfDay) {
    struct Case {
        TDateTime Value;
        Ymd Date;
        int Hour, Min, Sec, MSec;
    };
    // -1.25 truncates to day -1, and its fraction 0.25 is read as 06:00, not as a quarter of a day
    // before midnight. 43466.9999999999 is about 0.009 ms short of midnight, so the nearest
    // millisecond would be 24:00 and is held at 23:59:59.999.
    const Case cases[] = {
        {43466.5, {2019, 1, 1}, 12, 0, 0, 0},
        {43466.75, {2019, 1, 1}, 18, 0, 0, 0},
        {-1.25, {1899, 12, 29}, 6, 0, 0, 0},
        {-0.5, {1899, 12, 30}, 12, 0, 0, 0},
        {43466 + EncodeTime(23, 59, 59, 999), {2019, 1, 1}, 23, 59, 59, 999},
        {43466.9999999999, {2019, 1, 1}, 23, 59, 59, 999}, // rounds up to a day: stays on it
        {MaxDateTime, {9999, 12, 31}, 23, 59, 59, 999},
    };
    for (const Case& c : cases) {
        const Ymd date = decode(c.Value);
        EXPECT_EQ(date.Year, c.Date.Year) << c.Value;
        EXPECT_EQ(date.Month, c.Date.Month) << c.Value;
        EXPECT_EQ(date.Day, c.Date.Day) << c.Value;
        std::uint16_t h = 0, n = 0, s = 0, z = 0;
        DecodeTime(c.Value, h, n, s, z);
        EXPECT_EQ(h, c.Hour) << c.Value;
        EXPECT_EQ(n, c.Min) << c.Value;
        EXPECT_EQ(s, c.Sec) << c.Value;
        EXPECT_EQ(z, c.MSec) << c.Value;
    }
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, -1, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(TDateTime, ValuesOutsideTheCalendarRaise) {
    const double inf = std::numeric_limits<double>::infinity();
    // The first two are the nearest whole days outside the range. For the huge values, the
    // infinities and NaN, a conversion to an integer is undefined in C++, so they must be refused
    // while still floating point.
    for (TDateTime value : {MinDateTime - 1, 2958466.0, 1e300, -1e300, inf, -inf, std::nan("")}) {
        EXPECT_FALSE(IsValidDateValue(value)) << value;
        std::uint16_t y = 7, m = 7, d = 7;
        EXPECT_FALSE(TryDecodeDate(value, y, m, d)) << value;
        EXPECT_EQ(y, 7);
        EXPECT_THROW(DecodeDate(value, y, m, d), EConvertError) << value;
        // Passing d twice does no harm, as the call has to throw and its outputs are not looked
        // at.
        EXPECT_THROW(DecodeTime(value, y, m, d, d), EConvertError) << value;
        EXPECT_THROW(DayOfWeek(value), EConvertError) << value;
    }
    // The lower bound applies to the truncated value: -693593.999 becomes -693593, which is still
    // the first day.
    EXPECT_TRUE(IsValidDateValue(MinDateTime - 0.999)); // truncates to 0001-01-01
    EXPECT_TRUE(IsValidDateValue(MaxDateTime));
}

TEST(TDateTime, MonthLengths) {
    EXPECT_EQ(DaysInAMonth(2019, 2), 28);
    EXPECT_EQ(DaysInAMonth(2020, 2), 29);
    // A century year is a leap year only when 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(DaysInAMonth(1900, 2), 28);
    EXPECT_EQ(DaysInAMonth(2000, 2), 29);
    EXPECT_EQ(DaysInAMonth(2019, 4), 30);
    EXPECT_EQ(DaysInAMonth(2019, 12), 31);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_THROW(DaysInAMonth(2019, 13), EConvertError);
    EXPECT_THROW(DaysInAMonth(0, 1), EConvertError);
}

TEST(TDateTime, NowIsTheLocalDateAndTime) {
    TDateTime now = 0, today = 0;
    std::tm local{};
    // Retry across a change of second, so that all three read the same moment.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        now = Now();
        today = Date();
        local = *std::localtime(&before);
        // The same second before and after means that no reading in between crossed into another
        // one. After five failed attempts the last readings are used as they are.
        if (std::time(nullptr) == before)
            break;
    }
    const Ymd date = decode(now);
    // std::tm counts years from 1900 and months from 0.
    EXPECT_EQ(date.Year, local.tm_year + 1900);
    EXPECT_EQ(date.Month, local.tm_mon + 1);
    EXPECT_EQ(date.Day, local.tm_mday);
    std::uint16_t h = 0, n = 0, s = 0, z = 0;
    DecodeTime(now, h, n, s, z);
    EXPECT_EQ(h, local.tm_hour);
    EXPECT_EQ(n, local.tm_min);
    // Date must be Now without its fraction, a whole number that also survives the trip through
    // sys_days.
    EXPECT_EQ(today, std::trunc(now));
    EXPECT_EQ(SysDaysToDate(DateToSysDays(today)), today);
}

} // namespace
