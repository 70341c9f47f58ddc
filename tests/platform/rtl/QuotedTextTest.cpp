// Outside text as messages show it: escaped, and cut to a line of sensible length.

#include "platform/rtl/QuotedText.h"

#include <gtest/gtest.h>

TEST(QuotedText, EscapesWhatATerminalWouldActOn) {
    EXPECT_EQ(QuotedText("\x1b[2J"), "'\\x1b[2J'");
    EXPECT_EQ(EscapedText("a\tb\nc\\"), "a\\tb\\nc\\\\");
    // The literal is split because a hex escape takes in every hex digit that follows, so the 1
    // would join the 9b. The two bytes are U+009B, shown as one code point.
    EXPECT_EQ(EscapedText("\xc2\x9b"
                          "1m"),
              "\\u009b1m")
        << "a C1 control";
    EXPECT_EQ(EscapedText("令和元年"), "令和元年");
}

TEST(QuotedText, ShortensToTheLengthGivenWithAnEllipsis) {
    // Max counts the text as shown, ellipsis included. With Max 5, "ab" and a four-character
    // escape would take 6, so the whole escape goes.
    const struct {
        std::string Text;
        std::size_t Max;
        const char* Shown;
    } cases[] = {
        {"2019/5/1", 80, "2019/5/1"},
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcde…"},
        {"年月日年月日年", 4, "年月日…"},
        {"ab\x1b"
         "cdef",
         5, "ab…"}, // never half an escape
        {"\x1b\x1b", 8, "\\x1b\\x1b"},
        {std::string(1 << 20, 'x'), 10, "xxxxxxxxx…"},
        {std::string(3, '\0'), 80, "\\x00\\x00\\x00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenedText(c.Text, c.Max), c.Shown) << c.Text.substr(0, 20);
        EXPECT_LE(Utf8Length(ShortenedText(c.Text, c.Max)), c.Max);
    }
    // The default of 80 leaves out the quotes: 79 letters and the ellipsis.
    EXPECT_EQ(ShortQuotedText(std::string(100, 'y')), "'" + std::string(79, 'y') + "…'");
}
