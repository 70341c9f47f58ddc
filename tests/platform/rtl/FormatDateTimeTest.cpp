/*
 * Runs FormatDateTime over a table of format strings, each paired with a date value and the exact
 * text expected, then checks values it must refuse. Two sample moments serve many of the rows. The
 * morning has one-digit fields, so padding shows; the evening has two-digit fields and an hour
 * past noon, so the twelve-hour clock shows.
 */
#include "platform/rtl/FormatDateTime.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FormatDateTime, Formats) {
    // Friday 4 January 2019, 07:05:09.045, and Tuesday 31 December 2019, 23:59:58.
    const TDateTime morning = EncodeDate(2019, 1, 4) + EncodeTime(7, 5, 9, 45);
    const TDateTime evening = EncodeDate(2019, 12, 31) + EncodeTime(23, 59, 58, 0);
    struct Case {
        const char* Format;
        TDateTime Value;
        const char* Expected;
    };
    // "c" leaves the time out at exact midnight, and an empty format gives the same text as "c".
    // In the last row -1.25 has the whole part -1, the day before 1899-12-30, and the magnitude
    // 0.25 of its fraction is a quarter of a day, hence 06:00 and not 18:00.
    const Case cases[] = {
        {"yyyy年MM月dd日", morning, "2019年01月04日"},
        {"yyyy年 M月", morning, "2019年 1月"},
        {"yyyy年 M月", evening, "2019年 12月"},
        {"yyyy-mm-dd", morning, "2019-01-04"},
        {"YYYY/M/D", morning, "2019/1/4"},
        {"yy", morning, "19"},
        {"y", EncodeDate(2005, 1, 1), "05"},
        {"yyyy", EncodeDate(1, 1, 1), "0001"},
        {"yyyy-mm-dd", EncodeDate(9999, 12, 31), "9999-12-31"},
        {"d.dd", evening, "31.31"},
        {"h:hh n:nn s:ss", morning, "7:07 5:05 9:09"},
        {"hh:nn:ss.zzz", morning, "07:05:09.045"},
        {"z", morning, "45"},
        {"hh:mm", morning, "07:05"},       // mm after hh is the minute
        {"hh:mm mm", morning, "07:05 01"}, // only right after the hour
        {"mm hh", morning, "01 07"},
        {"h:nn am/pm", evening, "11:59 pm"},
        {"h:nn AM/PM", morning, "7:05 AM"},
        {"h a/p", EncodeDate(2019, 1, 1), "12 a"},
        {"hh", evening, "23"},
        {"ddd dddd", morning, "金 金曜日"},
        {"mmm", evening, "12月"},
        {"ddddd", morning, "2019/01/04"},
        {"dddddd", morning, "2019年1月4日"},
        {"t", morning, "7:05"},
        {"tt", evening, "23:59:58"},
        {"c", morning, "2019/01/04 7:05:09"},
        {"c", EncodeDate(2019, 1, 4), "2019/01/04"},
        {"", EncodeDate(2019, 1, 4), "2019/01/04"},
        {"\"yyyy\" yyyy 'mm' mm", morning, "yyyy 2019 mm 01"},
        {"'unterminated yyyy", morning, "unterminated yyyy"},
        {"\"it's\"", morning, "it's"},
        {"x-[yyyy]-q", morning, "x-[2019]-q"},
        {"令和 yyyy年 ★", morning, "令和 2019年 ★"},
        {"yyyy-mm-dd hh:nn", -1.25, "1899-12-29 06:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.Format, c.Value), c.Expected) << c.Format;
}

TEST(FormatDateTime, RaisesForValuesOutsideTheCalendar) {
    EXPECT_THROW(FormatDateTime("yyyy", MaxDateTime + 1), EConvertError);
    // NaN compares false with both bounds, so it needs a check that does not rely on "too small"
    // or "too large".
    EXPECT_THROW(FormatDateTime("yyyy", std::nan("")), EConvertError);
    // None of the table's year, month or day codes stands in this format, only a t for the time;
    // the value is refused all the same.
    EXPECT_THROW(FormatDateTime("literal", MinDateTime - 1), EConvertError);
}

} // namespace
