/*
 * Checks how text becomes a date through three functions that must agree: TryStrToDate returns
 * false and leaves its result alone, StrToDate raises EConvertError, and StrToDateRefusal gives
 * the reason as text. Tables list accepted forms, refused ones and the expected reasons. The last
 * test goes the other way, writing each day with FormatDateTime and reading it back.
 */
#include "platform/rtl/DateConversion.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateConversion, AcceptsTheProgramsOwnTextAndTheParsersForms) {
    struct Case {
        const char* Text;
        int Year, Month, Day;
    };
    const Case cases[] = {
        {"2019年01月04日", 2019, 1, 4},     {"2019年1月4日", 2019, 1, 4},
        {"2019年12月31日", 2019, 12, 31},   {"2020年02月29日", 2020, 2, 29},
        {"2019/01/04", 2019, 1, 4},         {"2019/1/4", 2019, 1, 4},
        {"2019-01-04", 2019, 1, 4},         {"  2019/01/04 ", 2019, 1, 4},
        {"\t2019年01月04日  ", 2019, 1, 4}, {"0001/01/01", 1, 1, 1},
        {"9999-12-31", 9999, 12, 31},       {"20190104", 2019, 1, 4},
        {"２０１９/01/04", 2019, 1, 4},     {"令和元年5月1日", 2019, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TDateTime value = -1;
        ASSERT_TRUE(TryStrToDate(c.Text, value));
        EXPECT_EQ(value, EncodeDate(c.Year, c.Month, c.Day));
        EXPECT_EQ(StrToDate(c.Text), value);
    }
}

// A blank inside the text is a mask position not yet filled, even where the parser would read
// blanks around a part.
TEST(DateConversion, RefusesUnfilledPartlyFilledImpossibleAndOtherText) {
    // Blanks are accepted around a date but not within it: "2019年1月4日" can be read, "2019年 1月 4日"
    // cannot.
    const char* refused[] = {
        "",
        "    年  月  日",
        "2019年01月  日",
        "2019年  月04日",
        "2019年 1月 4日",
        "2019年01月1 日",
        "2019年1 月04日",
        "2019 /01/04",
        "令和 元年5月1日",
        "2019年01月04",
        "2019年01月04日x",
        "2019年02月30日",
        "2019年02月29日",
        "0000年01月01日",
        "2019年13月01日",
        "2019年00月10日",
        "2019/01/00",
        "2019/1/32",
        "19/01/04",
        "2019/01-04",
        "2019//04",
        "2019/001/04",
        "today",
        "45000",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        // A marker value, so that a refusal which still wrote to the result would be noticed.
        TDateTime value = 123.0;
        EXPECT_FALSE(TryStrToDate(text, value));
        EXPECT_EQ(value, 123.0) << "left as it was";
        EXPECT_THROW(StrToDate(text), EConvertError);
        EXPECT_NE(StrToDateRefusal(text), "");
    }
}

// The editor's hint: a date still being typed, else the parser's reason.
TEST(DateConversion, SaysWhyTheEditorsTextIsNoDate) {
    // An empty reason means that the text is a date, as with the one that only has blanks around
    // it. An empty text does get a reason.
    const std::pair<const char*, const char*> cases[] = {
        {"2019年01月  日", "日付を最後まで入力してください"},
        {"2019年01月1 日", "日付を最後まで入力してください"},
        {"2019年02月29日", "2019年に2月29日はありません"},
        {"2019年13月01日", "月は1から12までです"},
        {" 2019年01月04日 ", ""},
        {"", "日付がありません"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_EQ(StrToDateRefusal(text), reason) << text;
}

TEST(DateConversion, TheErrorNamesTheText) {
    try {
        StrToDate("2019年02月30日");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'2019年02月30日' is not a valid date");
    }
}

TEST(DateConversion, ReadsBackEveryDayTheProgramWrites) {
    // A TDateTime counts days, so adding 1 moves to the next date. The loop covers about 3.65
    // million days, and the ASSERT checks stop it at the first bad one.
    for (TDateTime d = EncodeDate(1, 1, 1); d <= EncodeDate(9999, 12, 31); d += 1) {
        String text = FormatDateTime("yyyy年MM月dd日", d);
        TDateTime back = 0;
        ASSERT_TRUE(TryStrToDate(text, back)) << text;
        ASSERT_EQ(back, d) << text;
    }
}

} // namespace
