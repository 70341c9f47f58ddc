// Where a popup opens against the work area: below or above the thing it hangs from, its side
// rule, the monitor of the point, and inside the work area where neither below nor above has
// room (a scale of 2, a small screen).

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/forms/PopupPosition.h"

namespace {

class PopupPositionTest : public UiTest {};

} // namespace

TEST_F(PopupPositionTest, OpensBelowOrAboveAndStaysInsideTheWorkArea) {
    // Two monitors side by side; the first one's work area ends at 1040, the second one's
    // starts at 1950, 30.
    Backend->SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)},
                         {Rect(1920, 0, 3200, 1024), Rect(1950, 30, 3200, 1000)}});
    constexpr TPopupSide flip = TPopupSide::FlipLeft;
    constexpr TPopupSide shift = TPopupSide::Shift;
    struct Case {
        const char* What;
        TPoint At;
        TSize Size;
        TPopupPlacement How;
        TPoint Wanted;
    };
    const Case cases[] = {
        {"fits below", {500, 300}, {200, 240}, {20, shift}, {500, 300}},
        {"bottom on the work area's bottom", {500, 800}, {200, 240}, {20, shift}, {500, 800}},
        {"one pixel more: above the thing", {500, 801}, {200, 240}, {20, shift}, {500, 541}},
        {"room neither below nor above: slid down to the top",
         {500, 900},
         {200, 240},
         {700, shift},
         {500, 0}},
        {"taller than the work area: its top on the work area's",
         {500, 10},
         {200, 1100},
         {10, shift},
         {500, 0}},
        {"left of the work area", {-30, 300}, {200, 240}, {20, shift}, {0, 300}},
        {"right edge on the work area's", {1720, 300}, {200, 240}, {20, shift}, {1720, 300}},
        {"past the right edge: moved in", {1900, 300}, {200, 240}, {20, shift}, {1720, 300}},
        {"a menu past the right edge opens left of the point",
         {1900, 300},
         {200, 240},
         {0, flip},
         {1700, 300}},
        {"a menu at the bottom opens above the point",
         {500, 1000},
         {200, 240},
         {0, flip},
         {500, 760}},
        {"the second monitor's work area", {1930, 900}, {200, 240}, {20, shift}, {1950, 640}},
        {"outside every monitor: the nearest", {3300, 1100}, {200, 240}, {20, shift}, {3000, 840}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupPosition(c.At, c.Size, c.How), c.Wanted) << c.What;
}

TEST_F(PopupPositionTest, OnASmallScreenThePopupIsWhollyOnItWhereverItHangs) {
    // 320 x 240, and a popup of 221 x 239 (the calendar) hanging from a cell 20 high.
    Backend->SetScreens({{Rect(0, 0, 320, 240), Rect(0, 0, 320, 240)}});
    for (int y = 0; y <= 240; y += 8) {
        for (int x = -10; x <= 320; x += 30) {
            const TPoint at = PopupPosition({x, y}, {221, 239}, {20, TPopupSide::Shift});
            EXPECT_GE(at.X, 0) << x << "," << y;
            EXPECT_LE(at.X + 221, 320) << x << "," << y;
            EXPECT_GE(at.Y, 0) << x << "," << y;
            EXPECT_LE(at.Y + 239, 240) << x << "," << y;
        }
    }
}
