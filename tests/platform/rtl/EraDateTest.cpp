/*
 * Takes days through the conversion from TDateTime to an era date and back, and checks the era
 * text and the refusal messages on the way. Hand-written tables fix the days around each change of
 * era and the era dates that must be refused. A sweep from 1873 to 9999 then compares every day
 * with the std::chrono calendar. The Try functions must return false and leave their output alone
 * where the plain ones throw EConvertError. Test days are built with EncodeDate or SysDaysToDate,
 * so a fault in those shows up here as well.
 */
#include "platform/rtl/EraDate.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace std::chrono;

namespace {

struct TEraCase {
    int Year, Month, Day; // Gregorian
    const char* Text;
};

// The last and first day of every era, the end of a 元年, and the first day with an era date.
const TEraCase boundaries[] = {
    {1873, 1, 1, "明治6年1月1日"},      {1912, 7, 29, "明治45年7月29日"},
    {1912, 7, 30, "大正元年7月30日"},   {1912, 12, 31, "大正元年12月31日"},
    {1913, 1, 1, "大正2年1月1日"},      {1926, 12, 24, "大正15年12月24日"},
    {1926, 12, 25, "昭和元年12月25日"}, {1927, 1, 1, "昭和2年1月1日"},
    {1989, 1, 7, "昭和64年1月7日"},     {1989, 1, 8, "平成元年1月8日"},
    {2019, 4, 30, "平成31年4月30日"},   {2019, 5, 1, "令和元年5月1日"},
    {2020, 1, 1, "令和2年1月1日"},      {9999, 12, 31, "令和7981年12月31日"},
};

TEST(EraDate, EveryEraBoundaryHasItsEraDate) {
    for (const TEraCase& c : boundaries) {
        SCOPED_TRACE(c.Text);
        // Whole days before 1899-12-30 are negative and truncate towards zero, so the time has to
        // be subtracted there: -5 - 0.75 = -5.75 still truncates to -5, while -5 + 0.75 = -4.25
        // would land on the next day.
        const TDateTime date = EncodeDate(c.Year, c.Month, c.Day);
        // The time of day plays no part (before 1899-12-30 it is the fraction's magnitude).
        const TEraDate eraDate = DateToEraDate(date < 0 ? date - 0.75 : date + 0.75);
        EXPECT_EQ(EraDateText(eraDate), c.Text);
        EXPECT_EQ(EraDateToDate(eraDate), date);
    }
}

// Each era's last year, and the years read past it, which name the days they count to.
TEST(EraDate, YearsPastAnEraAreReadForFiveYears) {
    // The limit is the last year plus five: 昭和 64 + 5 = 69, which is 1926 + 69 - 1 = 1994. 令和 gets
    // no extra years, because its year 7981 is already 9999, where the dates end.
    const std::tuple<TEra, int, int> cases[] = {{TEra::Meiji, 45, 1917},
                                                {TEra::Taisho, 15, 1931},
                                                {TEra::Showa, 64, 1994},
                                                {TEra::Heisei, 31, 2024},
                                                {TEra::Reiwa, 7981, 9999}};
    for (const auto& [era, last, latestYear] : cases) {
        SCOPED_TRACE(String(EraInfo(era).Name));
        EXPECT_EQ(LastEraYear(era), last);
        const TEraDate latest{era, LatestReadEraYear(era), 12, 31};
        EXPECT_EQ(EraDateToDate(latest), EncodeDate(latestYear, 12, 31));
        TDateTime date = 0;
        // With 31 December of the latest year accepted just above, 1 January of the next year
        // tests the limit from its other side.
        EXPECT_EQ(TryEraDateToDate({era, latest.Year + 1, 1, 1}, date), false);
    }
}

TEST(EraDate, DaysBeforeTheGregorianCalendarHaveNoEraDate) {
    const TDateTime refused[] = {EncodeDate(1872, 12, 31), EncodeDate(1868, 1, 25),
                                 EncodeDate(1, 1, 1)};
    for (TDateTime date : refused) {
        // Filled with a valid era date that none of these days could give, so that a write made
        // before the refusal would show.
        TEraDate eraDate{TEra::Showa, 5, 6, 7};
        EXPECT_FALSE(TryDateToEraDate(date, eraDate));
        EXPECT_EQ(eraDate, (TEraDate{TEra::Showa, 5, 6, 7})) << "left as it was";
        EXPECT_THROW(DateToEraDate(date), EConvertError);
    }
    // EXPECT_THROW does not look at the message, so the exception is caught by hand. FAIL leaves
    // the test at once if nothing was thrown.
    try {
        DateToEraDate(EncodeDate(1872, 12, 31));
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "The date 1872-12-31 has no era date: era dates start on "
                               "1873-01-01, when Japan took the Gregorian calendar");
    }
    TEraDate eraDate;
    // NaN compares false with every number, so a check that only asks "too early?" and "too late?"
    // would let it through.
    EXPECT_FALSE(TryDateToEraDate(NAN, eraDate));
    EXPECT_FALSE(TryDateToEraDate(EncodeDate(9999, 12, 31) + 1, eraDate));
    EXPECT_THROW(DateToEraDate(NAN), EConvertError);
}

TEST(EraDate, YearsPastAnErasEndNameTheDayTheyCountTo) {
    struct Case {
        TEraDate EraDate;
        int Year, Month, Day;
    };
    // These go one way only: 平成31年5月1日 is read as 2019-05-01, but DateToEraDate names that day
    // 令和元年5月1日. The year is the era's first year plus the era year minus one, so 昭和69 is 1926 + 68
    // = 1994.
    const Case cases[] = {
        {{TEra::Heisei, 31, 5, 1}, 2019, 5, 1},     {{TEra::Heisei, 32, 1, 1}, 2020, 1, 1},
        {{TEra::Showa, 64, 1, 8}, 1989, 1, 8},      {{TEra::Showa, 69, 4, 1}, 1994, 4, 1},
        {{TEra::Taisho, 16, 1, 1}, 1927, 1, 1},     {{TEra::Meiji, 46, 1, 1}, 1913, 1, 1},
        {{TEra::Heisei, 36, 12, 31}, 2024, 12, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EraDateText(c.EraDate));
        EXPECT_EQ(EraDateToDate(c.EraDate), EncodeDate(c.Year, c.Month, c.Day));
    }
}

TEST(EraDate, EraDatesThatNameNoDayAreRefusedWithTheReason) {
    struct Case {
        TEraDate EraDate;
        const char* Message;
    };
    // Some entries have two faults and fix which one is reported: 令和元年2月30日 also lies before the
    // era began, yet "no such day" wins. The extreme years need the range check before the sum,
    // since 1926 + 2147483647 does not fit an int.
    const Case cases[] = {
        {{TEra::Heisei, 1, 1, 7}, "Invalid era date 平成元年1月7日: 平成 began on 1989-01-08"},
        {{TEra::Reiwa, 1, 4, 30}, "Invalid era date 令和元年4月30日: 令和 began on 2019-05-01"},
        {{TEra::Meiji, 5, 12, 31},
         "Invalid era date 明治5年12月31日: era dates start on 1873-01-01, when Japan took the "
         "Gregorian calendar"},
        {{TEra::Meiji, 1, 1, 25},
         "Invalid era date 明治元年1月25日: era dates start on 1873-01-01, when Japan took the "
         "Gregorian calendar"},
        {{TEra::Reiwa, 1, 2, 30}, "Invalid era date 令和元年2月30日: no such day"},
        {{TEra::Reiwa, 2, 13, 1}, "Invalid era date 令和2年13月1日: no such day"},
        {{TEra::Reiwa, 7982, 1, 1},
         "Invalid era date 令和7982年1月1日: the date is after 9999-12-31"},
        {{TEra::Showa, 100, 1, 1},
         "Invalid era date 昭和100年1月1日: 昭和 ended in its year 64; years past it are read "
         "up to 69"},
        {{TEra::Heisei, 37, 1, 1},
         "Invalid era date 平成37年1月1日: 平成 ended in its year 31; years past it are read "
         "up to 36"},
        {{TEra::Reiwa, 0, 5, 1},
         "Invalid era date 令和0年5月1日: the era year must lie in 1 to 9999"},
        {{TEra::Reiwa, -2147483647, 5, 1},
         "Invalid era date 令和-2147483647年5月1日: the era year must lie in 1 to 9999"},
        {{TEra::Showa, 2147483647, 5, 1},
         "Invalid era date 昭和2147483647年5月1日: the era year must lie in 1 to 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message);
        TDateTime date = 123.0;
        EXPECT_FALSE(TryEraDateToDate(c.EraDate, date));
        EXPECT_EQ(date, 123.0) << "left as it was";
        try {
            EraDateToDate(c.EraDate);
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining cases.
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

// Every day from 1873 on: the era is the latest one begun by then, month and day are the
// Gregorian ones, the year counts from the era's first year, and the era date reads back.
TEST(EraDate, EveryDayFrom1873To9999RoundTrips) {
    const sys_days first{year{1873} / January / 1}, last{year{9999} / December / 31};
    // Close to three million days pass through here, so the checks are ASSERTs: the first wrong
    // day ends the test instead of filling the log.
    for (sys_days day = first; day <= last; day += days{1}) {
        const TDateTime date = SysDaysToDate(day);
        const TEraDate eraDate = DateToEraDate(date);
        const TEraInfo& era = EraInfo(eraDate.Era);
        const year_month_day ymd{day};
        ASSERT_LE(sys_days{era.FirstDay}, day);
        // Relies on the enumerators being numbered one after another in order of time. Reiwa is
        // tested first because it has no successor, and the short circuit keeps EraInfo from being
        // asked for one.
        ASSERT_TRUE(eraDate.Era == TEra::Reiwa ||
                    sys_days{EraInfo(TEra(static_cast<int>(eraDate.Era) + 1)).FirstDay} > day);
        // Era years change on 1 January, not on the era's anniversary: 2019-05-01 gives 2019 -
        // 2019 + 1 = 1, and 2020-01-01 already gives 2.
        ASSERT_EQ(eraDate.Year, int(ymd.year()) - int(era.FirstDay.year()) + 1);
        ASSERT_EQ(eraDate.Month, int(unsigned(ymd.month())));
        ASSERT_EQ(eraDate.Day, int(unsigned(ymd.day())));
        ASSERT_EQ(EraDateToDate(eraDate), date) << EraDateText(eraDate);
    }
}

} // namespace
