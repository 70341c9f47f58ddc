#include "platform/rtl/DateParser.h"

#include "platform/rtl/EraDate.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

TEST(DateParser, ReadsEveryCommonForm) {
    struct Case {
        const char* Text;
        int Year, Month, Day;
    };
    const Case cases[] = {
        // Western
        {"2019年1月4日", 2019, 1, 4},
        {"2019年01月04日", 2019, 1, 4},
        {"2019/1/4", 2019, 1, 4},
        {"2019-01-04", 2019, 1, 4},
        {"2019.1.4", 2019, 1, 4},
        {"20190104", 2019, 1, 4},
        {"1872/12/31", 1872, 12, 31},
        {"0001-01-01", 1, 1, 1},
        {"9999/12/31", 9999, 12, 31},
        {"2020/2/29", 2020, 2, 29},
        // era in kanji, 元年, kanji numerals, the one-character era names
        {"令和元年5月1日", 2019, 5, 1},
        {"令和1年5月1日", 2019, 5, 1},
        {"令和01年05月01日", 2019, 5, 1},
        {"平成31年4月30日", 2019, 4, 30},
        {"昭和64年1月7日", 1989, 1, 7},
        {"平成元年1月8日", 1989, 1, 8},
        {"大正元年7月30日", 1912, 7, 30},
        {"明治45年7月29日", 1912, 7, 29},
        {"明治6年1月1日", 1873, 1, 1},
        {"令和元年五月一日", 2019, 5, 1},
        {"平成三十一年四月三十日", 2019, 4, 30},
        {"昭和二十年八月十五日", 1945, 8, 15},
        {"平成十年十二月二十日", 1998, 12, 20},
        {"二〇一九年一月四日", 2019, 1, 4},
        {"平成三一年四月三〇日", 2019, 4, 30},
        {"㍻31年4月30日", 2019, 4, 30},
        {"㋿元年5月1日", 2019, 5, 1},
        // years past an era's end, as old documents print them
        {"平成32年1月1日", 2020, 1, 1},
        {"平成31年5月1日", 2019, 5, 1},
        {"令和7981年12月31日", 9999, 12, 31},
        // era letters, either case
        {"R1.5.1", 2019, 5, 1},
        {"H31/4/30", 2019, 4, 30},
        {"S64.01.07", 1989, 1, 7},
        {"r1.5.1", 2019, 5, 1},
        {"h31-4-30", 2019, 4, 30},
        {"T1.7.30", 1912, 7, 30},
        {"M45.7.29", 1912, 7, 29},
        {"H31年4月30日", 2019, 4, 30},
        {"R元.5.1", 2019, 5, 1},
        // full-width digits and punctuation anywhere
        {"２０１９／１／４", 2019, 1, 4},
        {"２０１９年１月４日", 2019, 1, 4},
        {"２０１９０１０４", 2019, 1, 4},
        {"Ｒ１．５．１", 2019, 5, 1},
        {"ｈ３１／４／３０", 2019, 4, 30},
        {"2019－01－04", 2019, 1, 4},
        {"2019−01−04", 2019, 1, 4},
        {"令和１年５月１日", 2019, 5, 1},
        // blanks around the parts, ideographic ones too
        {"  2019/01/04 ", 2019, 1, 4},
        {"2019 / 1 / 4", 2019, 1, 4},
        {"2019 年 1 月 4 日", 2019, 1, 4},
        {"令和 元年 5月 1日", 2019, 5, 1},
        {"　令和元年５月１日　", 2019, 5, 1},
        {"R 1 . 5 . 1", 2019, 5, 1},
        {"\t20190104\t", 2019, 1, 4},
        // the weekday after the date, in brackets or written out
        {"2019年5月1日(水)", 2019, 5, 1},
        {"2019年5月1日（水）", 2019, 5, 1},
        {"2019年5月1日 (水曜日)", 2019, 5, 1},
        {"2019年5月1日水曜日", 2019, 5, 1},
        {"2019年5月1日 水曜", 2019, 5, 1},
        {"R1/5/1(水)", 2019, 5, 1},
        {"令和元年5月1日（ 水 ）", 2019, 5, 1},
        {"2019-05-01 (Wed)", 2019, 5, 1},
        {"2019/5/1 wednesday", 2019, 5, 1},
        {"20190501(水)", 2019, 5, 1},
        {"2019年1月4日(金)", 2019, 1, 4},
        // a spreadsheet's date and time at midnight
        {"2019/05/01 00:00:00", 2019, 5, 1},
        {"2019/5/1 0:00", 2019, 5, 1},
        {"2019-05-01T00:00:00", 2019, 5, 1},
        {"2019-05-01 00:00:00.000", 2019, 5, 1},
        {"2019年5月1日(水) 0:00", 2019, 5, 1},
        // no-break spaces, the circles written for 〇, every hyphen and dash
        {"2019/5/1\u00A0", 2019, 5, 1},
        {"\u00A02019/5/1\u202F", 2019, 5, 1},
        {"二○一九年五月一日", 2019, 5, 1},
        {"二◯一九年五月一日", 2019, 5, 1},
        {"2019\u201005\u201001", 2019, 5, 1},
        {"2019\u201105\u201101", 2019, 5, 1},
        {"2019\u201205\u201201", 2019, 5, 1},
        {"2019\u201305\u201301", 2019, 5, 1},
        {"2019\u201405\u201401", 2019, 5, 1},
        {"2019\u201505\u201501", 2019, 5, 1},
        {"2019\uFE6305\uFE6301", 2019, 5, 1},
        {"R1\u20105\u20101", 2019, 5, 1},
        // the last of the years read past an era's end
        {"平成36年12月31日", 2024, 12, 31},
        {"昭和69年1月1日", 1994, 1, 1},
        {"大正20年1月1日", 1931, 1, 1},
        {"明治50年1月1日", 1917, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TDateTime value = -1;
        ASSERT_TRUE(TryParseDate(c.Text, value));
        EXPECT_EQ(value, EncodeDate(c.Year, c.Month, c.Day));
    }
}

// Each text is refused, and the value is left as it was.
void ExpectRefused(std::initializer_list<const char*> Texts) {
    for (const char* text : Texts) {
        SCOPED_TRACE(text);
        TDateTime value = 123.0;
        EXPECT_FALSE(TryParseDate(text, value));
        EXPECT_EQ(value, 123.0) << "left as it was";
    }
}

TEST(DateParser, RefusesDaysThatDoNotExistAndEraDatesOutsideTheirEra) {
    ExpectRefused({
        // days that do not exist, never corrected
        "2019/2/29",
        "2019/13/1",
        "2019/15/1",
        "2019/0/10",
        "2019/1/0",
        "2019/1/32",
        "2019年2月30日",
        "0000/01/01",
        "20191301",
        "20190229",
        "令和元年2月30日",
        "令和0年5月1日",
        "令和元年十三月一日",
        "令和元年二十月一日",
        // era dates before their era, or before the Gregorian calendar
        "平成元年1月7日",
        "令和元年4月30日",
        "昭和元年12月24日",
        "明治5年12月31日",
        "明治元年1月25日",
        "R1.4.30",
        "令和7982年1月1日",
        // an era year far past the era's end is more likely a slip than an old form
        "昭和100年1月1日",
        "平成37年1月1日",
        "S70.1.1",
    });
}

// Why a text is no date, as the editor's hint and a refused paste tell it.
TEST(DateParser, SaysWhyATextIsNoDate) {
    const std::pair<const char*, const char*> cases[] = {
        {"2019/2/29", "2019年に2月29日はありません"},
        {"20190229", "2019年に2月29日はありません"},
        {"2019年4月31日", "2019年に4月31日はありません"},
        {"令和元年2月30日", "令和元年に2月30日はありません"},
        {"2019/13/1", "月は1から12までです"},
        {"2019年00月10日", "月は1から12までです"},
        {"2019/1/32", "日は1から31までです"},
        {"0000/01/01", "年は1から9999までです"},
        {"令和0年5月1日", "年は元年（1年）からです"},
        {"平成元年1月7日", "平成は元年1月8日からです"},
        {"R1.4.30", "令和は元年5月1日からです"},
        {"明治5年12月31日", "和暦の日付は明治6年1月1日（1873年、グレゴリオ暦になった日）からです"},
        {"昭和100年1月1日", "昭和は64年までです（昭和69年までは続けて数えて読みます）"},
        {"令和7982年1月1日", "9999年より後の日付は入れられません"},
        {"2019年5月1日(木)", "2019年5月1日は水曜日です（木曜日ではありません）"},
        {"R1/5/1 Thursday", "2019年5月1日は水曜日です（木曜日ではありません）"},
        {"2019/5/1 10:30", "時刻（10:30）の付いた日付は入れられません（0:00 だけ読みます）"},
        {"2019-05-01T00:00:01",
         "時刻（00:00:01）の付いた日付は入れられません（0:00 だけ読みます）"},
        // partial dates, as a half-typed editor holds them
        {"2019年  月  日", "月と日がありません"},
        {"2019年01月  日", "日がありません"},
        {"2019/5", "日がありません"},
        {"2019", "月と日がありません"},
        {"令和元年", "月と日がありません"},
        {"令和", "年、月、日がありません"},
        {"", "日付がありません"},
        {"   ", "日付がありません"},
        // other text
        {"2019/5/1 abc", "日付のあとに読めない文字があります"},
        {"2019年5月1日(水", "日付のあとに読めない文字があります"},
        {"today", "日付として読めません"},
        {"2019/01-04", "日付として読めません"},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        TDateTime value = 123.0;
        String refusal;
        EXPECT_FALSE(TryParseDate(text, value, refusal));
        EXPECT_EQ(refusal, reason);
        EXPECT_EQ(value, 123.0) << "left as it was";
    }
}

TEST(DateParser, RefusesPartialDates) {
    ExpectRefused({
        "",
        "   ",
        "2019",
        "2019/1",
        "2019/1/",
        "2019年1月",
        "2019年1月4",
        "令和元年",
        "令和元年5月",
        "R1.5",
        "R",
        "令和",
        "1/4",
        "5月1日",
        "    年  月  日",
        "2019年01月  日",
    });
}

TEST(DateParser, RefusesMisshapenNumbersAndSeparators) {
    ExpectRefused({
        // numbers with too many or too few digits, or split
        "19/01/04",
        "019/1/4",
        "20190/1/4",
        "2019/001/04",
        "2019/1/004",
        "2019/115/1",
        "2 019/1/4",
        "2019/1 5/1",
        "2019010",
        "201901045",
        "2019 0104",
        "R12345.1.1",
        // mixed or missing separators, mixed kinds of digit
        "2019/01-04",
        "2019-01/04",
        "2019//04",
        "2019年1/4",
        "2019/1月4日",
        "2019年1月4日日",
        "2019 1 4",
        "2019年1月4日x",
        "x2019年1月4日",
        "二〇一9年1月4日",
        "2019年1十月4日",
        "一十年1月1日",
        "令和元年十〇月一日",
        "令和元年〇月一日",
    });
}

TEST(DateParser, RefusesOtherTextAndBytesThatAreNoUtf8) {
    ExpectRefused({
        // no such era or letter, and other text
        "X1.5.1",
        "令1.5.1",
        "和1.5.1",
        "令 和元年5月1日",
        "RR1.5.1",
        "today",
        "45000",
        "2019/1/4 12:00",
        "2019/1/4 12:00:00",
        "2019/1/4T0:00x",
        "2019/1/4 24:00",
        "2019/1/4 00:00:",
        "2019年1月4日(木)",
        "2019年1月4日金",
        "2019年1月4日 (金曜日",
        "2019/1/40:00",
        "-2019/1/4",
        // bytes that are no UTF-8, a NUL
        "2019/1/4\xff",
        "\xe4\xbb"
        "2019/1/4",
    });
    TDateTime value = 123.0;
    EXPECT_FALSE(TryParseDate(std::string_view("2019/1/\0"
                                               "4",
                                               9),
                              value))
        << "an inner NUL";
}

// Every day of the years the eras changed in, and well past them, reads back from its era text
// and its letter form. (The era conversion's own test walks every day to 9999.)
TEST(DateParser, ReadsBackTheEraTextOfEveryDayFrom1873To2100) {
    const sys_days first{year{1873} / January / 1}, last{year{2100} / December / 31};
    for (sys_days day = first; day <= last; day += days{1}) {
        const TDateTime date = SysDaysToDate(day);
        const TEraDate eraDate = DateToEraDate(date);
        const String text = EraDateText(eraDate);
        const String letters = String(1, EraInfo(eraDate.Era).Letter) + IntToStr(eraDate.Year) +
                               "." + IntToStr(eraDate.Month) + "." + IntToStr(eraDate.Day);
        TDateTime back = 0, fromLetters = 0;
        ASSERT_TRUE(TryParseDate(text, back)) << text;
        ASSERT_EQ(back, date) << text;
        ASSERT_TRUE(TryParseDate(letters, fromLetters)) << letters;
        ASSERT_EQ(fromLetters, date) << letters;
    }
}

} // namespace
