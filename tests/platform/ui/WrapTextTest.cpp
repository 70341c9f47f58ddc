#include "platform/ui/graphics/WrapText.h"

#include "tests/TableCases.h"

#include <gtest/gtest.h>

namespace {

// One unit per ASCII character and two per other one, as a half-width and full-width font has
// them; the lines joined with "|".
String wrapped(const String& Text, int MaxWidth) {
    const auto width = [](const String& Line) {
        int units = 0;
        for (char32_t c : Utf8ToCodePoints(Line))
            units += c < 0x80 ? 1 : 2;
        return units;
    };
    String joined;
    bool first = true;
    for (const String& line : WrapText(Text, MaxWidth, width)) {
        joined += (first ? "" : "|") + line;
        first = false;
    }
    return joined;
}

TEST(WrapText, BreaksAtSpacesElseBetweenCharactersAndKeepsTheTextsOwnLineBreaks) {
    struct TCase {
        const char* Text;
        int MaxWidth;
        const char* Expected;
    };
    const TCase cases[] = {
        {"short", 10, "short"},
        {"", 10, ""},
        {"exactly ten", 11, "exactly ten"},
        {"the date is not valid", 10, "the date|is not|valid"},
        {"two  spaces   between", 5, "two|space|s|betwe|en"},
        {"unbreakablewordhere", 8, "unbreaka|blewordh|ere"},
        {"a verylongword b", 6, "a|verylo|ngword|b"},
        {"line one\nline two", 20, "line one|line two"},
        {"crlf\r\nends", 20, "crlf|ends"},
        {"para\n\nafter a gap\n", 20, "para||after a gap|"},
        {"日付が正しくありません", 8, "日付が正|しくあり|ません"},
        {"日付: 2019年13月01日", 10, "日付:|2019年13月|01日"},
        {"漢字", 1, "漢|字"}, // a character wider than the line takes one of its own
    };
    ForEachCase(cases, [](const TCase& c) { EXPECT_EQ(wrapped(c.Text, c.MaxWidth), c.Expected); });
}

} // namespace
