// The format --pick prints a date in: the program's letters, strftime's conversions as zenity
// and yad take them, the era in both, and a refusal for anything it does not read.

#include "app/TPickFormat.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// A TPickFormat reads its format once, when constructed, and throws EConvertError if it cannot;
// Format then writes any number of dates with it. The cases pair a format and a date with the
// exact text, for the letter notation and for strftime's.
TEST(PickFormat, WritesEachFieldOfBothNotations) {
    // The era changes by the day: 30 April 2019 is still H31 and 1 May is 令和. Year 1 is written 元
    // where a single e stands right before 年, and by %EY; "gg e", "ee" and %Ey keep the digit. In
    // a format with % fields plain letters are copied, so "day" needs no quotes there. For %j, 3
    // February is 31 + 3 = 34, and that Sunday is 7 for %u but 0 for %w.
    const struct {
        const char* Format;
        int Year, Month, Day;
        const char* Text;
    } cases[] = {
        // the program's letters, either case, quotes copied
        {"yyyy-mm-dd", 2019, 5, 1, "2019-05-01"},
        {"yyyy年mm月dd日", 2019, 1, 4, "2019年01月04日"},
        {"YYYY/M/D", 2019, 1, 4, "2019/1/4"},
        {"yy.m.d ddd dddd mmm", 2019, 5, 1, "19.5.1 水 水曜日 5月"},
        {"'day' d \"of\" m", 2019, 5, 1, "day 1 of 5"},
        {"gge年m月d日", 2019, 5, 1, "令和元年5月1日"},
        {"gge年m月d日", 2020, 1, 1, "令和2年1月1日"},
        {"ggee年", 2019, 5, 1, "令和01年"},
        {"ge.m.d", 2019, 4, 30, "H31.4.30"},
        {"gg e", 2019, 5, 1, "令和 1"},
        {"gge年", 1989, 1, 7, "昭和64年"},
        // strftime's
        {"%Y-%m-%d", 2019, 5, 1, "2019-05-01"},
        {"%d/%m/%Y", 2019, 1, 4, "04/01/2019"},
        {"%e|%-m/%-d|%-e", 2019, 1, 4, " 4|1/4|4"},
        {"%y %a %A %b %B", 2019, 5, 1, "19 水 水曜日 5月 5月"},
        {"%F", 2019, 5, 1, "2019-05-01"},
        {"%j %-j %u %w", 2019, 2, 3, "034 34 7 0"},
        {"%EC%Ey年", 2019, 5, 1, "令和1年"},
        {"%EY%-m月%-d日", 2019, 5, 1, "令和元年5月1日"},
        {"%EY", 2020, 5, 1, "令和2年"},
        {"100%% day %d%n%t", 2019, 5, 1, "100% day 01\n\t"},
        {"Date: %Y", 2019, 5, 1, "Date: 2019"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPickFormat(c.Format).Format(EncodeDate(c.Year, c.Month, c.Day)), c.Text)
            << c.Format;
}

TEST(PickFormat, RefusesWhatItDoesNotReadInOneLine) {
    // A run of one letter is judged whole, so "ddddd" is refused rather than split into shorter
    // fields. The first unknown field is the one named: %H, not %M. Formats that can be read but
    // hold no field, such as 年月日 or %%, are refused too, as they would print the same text for
    // every date.
    const std::pair<const char*, const char*> cases[] = {
        {"xyz", "--format: 'x' is not a field of a date"},
        {"yyyy-mm-dd hh:nn", "--format: 'hh' is not a field of a date"},
        {"ddddd", "--format: 'ddddd' is not a field of a date"},
        {"yyyyy", "--format: 'yyyyy' is not a field of a date"},
        {"ggg", "--format: 'ggg' is not a field of a date"},
        {"%Y-%q", "--format: '%q' is not a field of a date"},
        {"%Y %H:%M", "--format: '%H' is not a field of a date"},
        {"%Ex", "--format: '%Ex' is not a field of a date"},
        {"%-%", "--format: '%-%' is not a field of a date"},
        {"%Y%", "--format: the % at the end starts no field"},
        {"'yyyy", "--format: the quote ''yyyy' is not closed"},
        {"年月日", "--format: '年月日' writes nothing of the date"},
        {"%%", "--format: '%%' writes nothing of the date"},
        {"", "--format: the format is empty"},
    };
    for (const auto& [format, says] : cases) {
        try {
            // Constructing is enough to be refused; no date is needed.
            TPickFormat{format};
            ADD_FAILURE() << "accepted: " << format;
        } catch (const EConvertError& e) {
            // Only the beginning is compared, so a message may go on after it.
            EXPECT_EQ(e.Message().substr(0, String(says).size()), says);
            EXPECT_EQ(e.Message().find('\n'), String::npos);
        }
    }
}

TEST(PickFormat, AnEraFieldRefusesADayBeforeTheEraCalendar) {
    // Built outside the check: the format itself is good, and it is the date that makes Format
    // throw. Japan's Gregorian calendar starts on 1 January 1873, one day after this date, and
    // without an era field the same day is written normally.
    const TPickFormat format("gge年");
    EXPECT_THROW(format.Format(EncodeDate(1872, 12, 31)), EConvertError);
    EXPECT_EQ(TPickFormat("yyyy").Format(EncodeDate(1872, 12, 31)), "1872");
}

} // namespace
