#include "platform/ui/graphics/TFont.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// Size in points and Height in pixels (negative: the character height) at 96 pixels per inch,
// rounded halves away from zero, and held inside int whatever a stream sets.
TEST(Font, SizeAndHeightConvertAt96PixelsPerInch) {
    struct Case {
        int Size;
        int Height;
    };
    for (const Case c : {Case{8, -11}, Case{9, -12}, Case{10, -13}, Case{12, -16}, Case{-12, 16},
                         Case{0, 0}, Case{intMax, -intMax}, Case{intMin, intMax}}) {
        TFont font;
        font.SetSize(c.Size);
        EXPECT_EQ(font.Height(), c.Height) << "size " << c.Size;
    }
    for (const Case c : {Case{8, -11}, Case{10, -13}, Case{-12, 16}, Case{-1610612735, intMax},
                         Case{1610612736, intMin}}) {
        TFont font;
        font.SetHeight(c.Height);
        EXPECT_EQ(font.Size(), c.Size) << "height " << c.Height;
    }
}

} // namespace
