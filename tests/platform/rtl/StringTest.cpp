/*
 * Checks the string helpers that treat a byte string as UTF-8: conversion to and from code points
 * and UTF-16, counting and stepping by code point, integer parsing and ASCII case handling.
 * Malformed text is not refused by the conversions but turned into U+FFFD, whereas the integer
 * parser rejects what it cannot read in full. The plain literals with characters such as 年 have to
 * be compiled as UTF-8 for the expected bytes and offsets to hold.
 */
#include "platform/rtl/String.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(String, DecodesCodePoints) {
    struct Case {
        std::string_view Text;
        std::u32string Expected;
    };
    // A malformed sequence costs one U+FFFD per byte, and decoding resumes at the very next byte.
    // So E5 followed by "ab" keeps both letters, and the overlong E0 80 AF gives three
    // replacements, never a slash.
    const Case cases[] = {
        {"", U""},
        {"abc", U"abc"},
        {"2019年01月04日", U"2019年01月04日"},
        {"\xF0\x9F\x93\x85", U"\U0001F4C5"}, // four bytes
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                 // not a lead byte
        {"\xE5\xB9", U"\uFFFD\uFFFD"}, // cut short: one U+FFFD per byte
        {"\xE5"
         "ab",
         U"\uFFFDab"},                                     // no continuation
        {"\xC0\x80", U"\uFFFD\uFFFD"},                     // overlong NUL
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},           // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCodePoints(c.Text), c.Expected) << c.Text;
        // The count must treat broken bytes just as the decoder does, or positions in the two
        // forms would drift apart.
        EXPECT_EQ(Utf8Length(c.Text), c.Expected.size()) << c.Text;
    }
}

TEST(String, EncodesCodePoints) {
    const std::u32string all = U"a\u00E9年\U0001F4C5";
    EXPECT_EQ(CodePointsToUtf8(all), "a\xC3\xA9年\xF0\x9F\x93\x85");
    EXPECT_EQ(Utf8ToCodePoints(CodePointsToUtf8(all)), all);
    EXPECT_EQ(CodePointToUtf8(0xD800), "\xEF\xBF\xBD"); // no UTF-8 form: U+FFFD
    EXPECT_EQ(CodePointToUtf8(0x110000), "\xEF\xBF\xBD");
}

TEST(String, ConvertsToAndFromUtf16) {
    // A character beyond the basic plane takes a surrogate pair.
    EXPECT_EQ(Utf8ToUtf16("a\u00E9年\U0001F4C5"), u"a\u00E9年\U0001F4C5");
    EXPECT_EQ(Utf16ToUtf8(u"a\u00E9年\U0001F4C5"), "a\xC3\xA9年\xF0\x9F\x93\x85");
    EXPECT_EQ(Utf8ToUtf16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    const std::u16string loneHigh{u'x', char16_t(0xD800), u'y'};
    const std::u16string loneLow{char16_t(0xDC00)};
    const std::u16string highAtEnd{u'x', char16_t(0xD83D)};
    EXPECT_EQ(Utf16ToUtf8(loneHigh), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf16ToUtf8(loneLow), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16ToUtf8(highAtEnd), "x\xEF\xBF\xBD");
}

TEST(String, CountsAndCopiesByCodePoint) {
    const std::string_view text = "2019年01月";
    EXPECT_EQ(Utf8Length(text), 8u);
    // Five code points in is byte 7: four digits of one byte each, then 年 with three.
    EXPECT_EQ(Utf8Offset(text, 5), 7u);
    EXPECT_EQ(Utf8Offset(text, 100), text.size());
    EXPECT_EQ(Utf8Copy(text, 4, 3), "年01");
    EXPECT_EQ(Utf8Copy(text, 7, 10), "月");
    EXPECT_EQ(Utf8Copy(text, 20, 1), "");
    // Steps from a byte offset, on and back, clamped to the text.
    const struct {
        // From and To are byte offsets while Count is in code points: from 4, two steps pass 年 (to
        // 7) and 0 (to 8). Offset 10 lies inside 月, and a long step from there still stops at the
        // end.
        std::size_t From;
        std::ptrdiff_t Count;
        std::size_t To;
    } steps[] = {{0, 5, 7}, {7, -1, 4}, {4, 2, 8}, {8, -8, 0}, {10, 100, text.size()}, {0, 0, 0}};
    for (const auto& step : steps)
        EXPECT_EQ(Utf8Step(text, step.From, step.Count), step.To) << step.From << " " << step.Count;
}

TEST(String, ConvertsIntegers) {
    struct Case {
        std::string_view Text;
        bool Valid;
        int Value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"2019", true, 2019},
        {"-5", true, -5},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"--5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"12x", false, 0},
        {"2147483648", false, 0},
        {"１２", false, 0}, // full-width digits are no number
    };
    for (const Case& c : cases) {
        // No case expects 42, so it shows whether a refused text left the variable alone.
        int value = 42;
        EXPECT_EQ(TryStrToInt(c.Text, value), c.Valid) << c.Text;
        EXPECT_EQ(value, c.Valid ? c.Value : 42) << c.Text;
        if (c.Valid)
            EXPECT_EQ(StrToInt(c.Text), c.Value);
        else
            EXPECT_THROW(StrToInt(c.Text), EConvertError) << c.Text;
    }
    EXPECT_EQ(IntToStr(-1234567890123LL), "-1234567890123");
}

TEST(String, ComparesAsciiCaseInsensitively) {
    EXPECT_TRUE(SameText("StringGrid1", "STRINGGRID1"));
    EXPECT_FALSE(SameText("Grid", "Grid1"));
    // In UTF-8 these differ only by 0x20 in the second byte (89 and A9), just as ASCII cases do,
    // so folding bytes outside A to Z would wrongly match them.
    EXPECT_FALSE(SameText("É", "é")); // ASCII only
    EXPECT_EQ(UpperCase("abc年z"), "ABC年Z");
    EXPECT_EQ(LowerCase("ABC年Z"), "abc年z");
}

} // namespace
