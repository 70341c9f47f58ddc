// The text a reader asks of an edit through Qt's bridge: offsets between the layer's code
// points and Qt's UTF-16 units, and the piece of text around an offset by each boundary.

#include "platform/backend/qt/QtAccessibleText.h"

#include <gtest/gtest.h>

namespace {

TEST(QtAccessibleText, OffsetsCountASurrogatePairAsOneCodePoint) {
    // Four code points in five UTF-16 units: the emoji takes units 1 and 2, so 年 is code point 2
    // but unit 3.
    const QString text = QString::fromUtf8("a\U0001F600年b");
    struct Case {
        int CodePoints;
        int Utf16;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        EXPECT_EQ(Utf16Offset(text, c.CodePoints), c.Utf16) << c.CodePoints;
        EXPECT_EQ(CodePointOffset(text, c.Utf16), c.CodePoints) << c.Utf16;
    }
    // Offsets outside the text are held to its ends in both directions: 40 becomes 5, the length
    // in units, and -3 becomes 0.
    EXPECT_EQ(Utf16Offset(text, 40), 5) << "clamped to the text";
    EXPECT_EQ(CodePointOffset(text, -3), 0);
}

TEST(QtAccessibleText, PiecesAroundAnOffsetByBoundary) {
    // Side picks the piece before the offset (-1), around it (0) or after it (1). Start and End
    // are in code points with End left out, so 年 at 4 is 4 to 5. At the end of the text, offset
    // 11, there is no character, yet the one before it is still 日; offset 20 counts as 11. A line,
    // unlike a character, is still found at its end.
    struct Case {
        const char* Text;
        int Offset;
        QAccessible::TextBoundaryType Boundary;
        int Side;
        const char* Piece;
        int Start;
        int End;
    };
    const Case cases[] = {
        {"2019年01月14日", 5, QAccessible::CharBoundary, 0, "0", 5, 6},
        {"2019年01月14日", 5, QAccessible::CharBoundary, -1, "年", 4, 5},
        {"2019年01月14日", 5, QAccessible::CharBoundary, 1, "1", 6, 7},
        {"2019年01月14日", 0, QAccessible::CharBoundary, -1, "", 0, 0},
        {"2019年01月14日", 10, QAccessible::CharBoundary, 1, "", 11, 11},
        {"2019年01月14日", 11, QAccessible::CharBoundary, 0, "", 11, 11},
        {"2019年01月14日", 11, QAccessible::CharBoundary, -1, "日", 10, 11},
        {"open the day", 12, QAccessible::LineBoundary, 0, "open the day", 0, 12},
        {"2019年01月14日", 20, QAccessible::CharBoundary, 0, "", 11, 11},
        {"open the day", 6, QAccessible::WordBoundary, 0, "the", 5, 8},
        {"open the day", 6, QAccessible::WordBoundary, 1, " ", 8, 9},
        {"open the day", 2, QAccessible::WordBoundary, 0, "open", 0, 4},
        {"open the day", 3, QAccessible::LineBoundary, 0, "open the day", 0, 12},
        {"open the day", 3, QAccessible::LineBoundary, 1, "", 12, 12},
        {"", 0, QAccessible::CharBoundary, 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a result that was never written fails the comparison.
        int start = -1;
        int end = -1;
        const QString piece =
            TextBeside(QString::fromUtf8(c.Text), c.Offset, c.Boundary, c.Side, start, end);
        const std::string what = std::string(c.Text) + " at " + std::to_string(c.Offset) +
                                 " side " + std::to_string(c.Side);
        EXPECT_EQ(piece.toStdString(), c.Piece) << what;
        EXPECT_EQ(start, c.Start) << what;
        EXPECT_EQ(end, c.End) << what;
    }
}

} // namespace
