// The contrast of two colours and the one way a colour of the program keeps it: the ratios
// WCAG gives, colours darkened or lightened with their hue, and the desktop's palette reaching
// the system colours.

#include "tests/platform/ui/DesktopPalettes.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/graphics/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// The hue of an sRGB colour, in degrees [0, 360); -1 for a grey.
double hueOf(TColorRef Color) {
    // Red is in the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue.
    const double r = (Color & 0xFF) / 255.0, g = ((Color >> 8) & 0xFF) / 255.0,
                 b = ((Color >> 16) & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    // A grey has equal channels and so no hue; leaving here also keeps the divisions by d below
    // away from zero.
    if (high - low < 1e-9)
        return -1;
    const double d = high - low;
    // The highest channel picks the third of the colour circle, and the other two place the colour
    // within it. For 0xC86615 the channels are 21, 102 and 200: blue is highest, (21 - 102) / 179
    // + 4 is about 3.55, and times 60 that is about 213 degrees.
    double h = high == r   ? std::fmod((g - b) / d, 6.0)
               : high == g ? (b - r) / d + 2
                           : (r - g) / d + 4;
    h *= 60;
    // A red with more blue than green comes out negative, as std::fmod keeps the sign: red 255,
    // green 0, blue 51 gives -12, which is 348 degrees.
    return h < 0 ? h + 360 : h;
}

} // namespace

TEST(ColorContrastTest, RatiosAreWcags) {
    struct Case {
        TColorRef A, B;
        double Ratio;
    };
    // 0x00BBGGRR. The values WCAG's own examples and checkers give, to two decimals.
    const Case cases[] = {
        {0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0xFFFFFF, 1.0},  {0x0000FF, 0xFFFFFF, 4.00},
        {0x767676, 0xFFFFFF, 4.54}, {0x777777, 0xFFFFFF, 4.48}, {0x595959, 0xFFFFFF, 7.00},
        {0xFF0000, 0xFFFFFF, 8.59}, {0x008000, 0xFFFFFF, 5.14}, {0x808080, 0x000000, 5.32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.A << " on " << c.B);
        // Half a unit of the second decimal, since the expected ratios are rounded to two.
        EXPECT_NEAR(ContrastRatio(c.A, c.B), c.Ratio, 0.005);
        // The lighter colour goes on top of the fraction whichever argument it is, so the order
        // must not matter.
        EXPECT_DOUBLE_EQ(ContrastRatio(c.A, c.B), ContrastRatio(c.B, c.A));
    }
    // The two ends of the scale give the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(RelativeLuminance(0x000000), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(0xFFFFFF), 1.0);
}

TEST(ColorContrastTest, AColourIsMovedAwayFromItsBackgroundWithItsHueUntilItReads) {
    struct Case {
        const char* What;
        TColorRef Color, Against;
        double Ratio;
        bool Lighter; // the way it must go
    };
    // Each colour starts below its ratio, so each has to move. Lighter is the way it must go: on
    // black only lighter can help, on white only darker. On mid grey 0x808080 (luminance about
    // 0.216) 3 : 1 needs about 0.04 below or 0.75 above, and 0x707070 at about 0.16 is nearer to
    // the dark side.
    const Case cases[] = {
        {"red on a dark window", 0x0000FF, 0x242424, 4.5, true},
        {"blue on a dark window", 0xC86615, 0x242424, 4.5, true},
        {"pale green under light text", 0xD0FDDA, 0xF0F0F0, 4.5, false},
        {"pale amber under white text", 0xCDF3FF, 0xFFFFFF, 4.5, false},
        {"red on white", 0x0000FF, 0xFFFFFF, 4.5, false},
        {"a frame on black", 0x800000, 0x000000, 3.0, true},
        {"grey on mid grey: the nearer way", 0x707070, 0x808080, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const TColorRef kept = WithContrast(c.Color, c.Against, c.Ratio);
        EXPECT_GE(ContrastRatio(kept, c.Against), c.Ratio);
        // The ratio alone would also accept a move the wrong way, so the direction is checked by
        // itself.
        EXPECT_EQ(RelativeLuminance(kept) > RelativeLuminance(c.Color), c.Lighter);
        // The four degrees leave room for rounding to whole channel values. For the greys both
        // hues are -1, so a grey has to stay grey.
        EXPECT_NEAR(hueOf(kept), hueOf(c.Color), 4.0) << std::hex << kept;
        // White or black would meet the ratio in these cases too, but would lose the hue; the
        // colour must stop before that end.
        const TColorRef toward = c.Lighter ? 0xFFFFFF : 0x000000;
        EXPECT_NE(kept, toward) << "not pushed to the end";
    }
}

TEST(ColorContrastTest, AColourThatReadsStaysAndOneThatCannotTakesTheBetterEnd) {
    // Dark red on white is already at about 6.5 : 1, so it comes back bit for bit.
    EXPECT_EQ(WithContrast(0x0000C0, 0xFFFFFF, 4.5), 0x0000C0u);
    EXPECT_EQ(WithContrast(0x000000, 0xCDF3FF, 4.5), 0x000000u);
    // Nothing reaches 21 : 1 on mid grey; black reads better there than white.
    EXPECT_EQ(WithContrast(0x0000FF, 0x808080, 21.0), 0x000000u);
    // On this darker grey white gives about 13 : 1 and black only about 1.6 : 1, so the other end
    // wins.
    EXPECT_EQ(WithContrast(0x0000FF, 0x303030, 21.0), 0xFFFFFFu);
}

class SystemColorsTest : public UiTest {};

// The palette is set halfway through, so that the same calls are seen before and after it.
TEST_F(SystemColorsTest, TheDesktopsPaletteReachesTheSystemColoursAndTheStandardOnesStay) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0xFFFFFFu);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), 0xD77800u);
    Backend->SetSystemColors(DarkPalette.Colors);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), 0x242424u);
    EXPECT_EQ(ColorToRGB(clWindowText), 0xF0F0F0u);
    // The red keeps its value here because ColorToRGB only looks up system colours; KeepContrast
    // is what adapts fixed ones.
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu) << "a fixed colour is no system colour";
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), 0x696969u) << "one the desktop does not set";
    // StandardColorToRGB passes over the desktop's palette, so the window is still white for it.
    EXPECT_EQ(StandardColorToRGB(clWindow), 0xFFFFFFu);
    // An index that names no system colour gives 0 and does not fail.
    EXPECT_EQ(GetSysColor(99), 0u);
}

TEST_F(SystemColorsTest,
       FixedColoursStayAsChosenOnTheStandardColoursAndKeepTheirContrastElsewhere) {
    struct Pair {
        const char* What;
        TColor Color, Against;
        TDrawnAs As;
    };
    // The pairs the program draws; the standard colours are those they were chosen for (the
    // Sunday red reads at 4.0 : 1 there, as the calendar's design has it).
    const Pair pairs[] = {
        {"Sunday red on the window", clRed, clWindow, TDrawnAs::Text},
        {"Saturday blue on the window", static_cast<TColor>(0xC86615), clWindow, TDrawnAs::Text},
        {"deeper red on the window", static_cast<TColor>(0x0000C0), clWindow, TDrawnAs::Text},
        {"the start column's green under the text", static_cast<TColor>(0xD0FDDA), clWindowText,
         TDrawnAs::Text},
        {"the focus frame on the window", clHighlight, clWindow, TDrawnAs::Mark},
        {"the focus frame on the button face", clHighlight, clBtnFace, TDrawnAs::Mark},
    };
    // The result is compared as a TColor, not as RGB, so clHighlight has to come back as
    // clHighlight itself. Sunday red comes back too, although its 4.00 : 1 on white is below the
    // 4.5 asked of text in the cases above.
    for (const Pair& p : pairs)
        EXPECT_EQ(KeepContrast(p.Color, p.Against, p.As), p.Color) << p.What << ", standard";
    for (const TDesktopPalette* palette : {&DarkPalette, &HighContrastPalette}) {
        Backend->SetSystemColors(palette->Colors);
        for (const Pair& p : pairs) {
            SCOPED_TRACE(testing::Message() << palette->Name << ": " << p.What);
            const TColor kept = KeepContrast(p.Color, p.Against, p.As);
            // Either side may be a system colour, so both are resolved through the palette now set
            // before they are measured.
            EXPECT_GE(ContrastRatio(ColorToRGB(kept), ColorToRGB(p.Against)),
                      p.As == TDrawnAs::Text ? TextContrast : GraphicContrast);
            // Only a fixed colour has a hue of its own to keep; a system colour already takes its
            // hue from the desktop.
            if ((p.Color & clSystemColor) != clSystemColor) {
                EXPECT_NEAR(hueOf(ColorToRGB(kept)), hueOf(ColorToRGB(p.Color)), 4.0);
            }
        }
    }
    // This palette has its own highlight, 0xC68C30, yet the frame stays as it is: on the 0xF0F0F0
    // button face it still gives about 3.2 : 1.
    Backend->SetSystemColors(LightPalette.Colors);
    for (const Pair& p : pairs)
        EXPECT_EQ(KeepContrast(p.Color, p.Against, p.As), p.Color)
            << p.What << ": on a light theme's white window nothing changes";
    Backend->SetSystemColors(DarkPalette.Colors);
    const TColorRef green = ColorToRGB(KeepContrast(static_cast<TColor>(0xD0FDDA), clWindowText));
    EXPECT_LT(RelativeLuminance(green), 0.2) << "a dark green under light text";
    // 0.2126 is the luminance of pure red, the weight of the red channel, so anything above it has
    // been lightened.
    EXPECT_GT(RelativeLuminance(ColorToRGB(KeepContrast(clRed, clWindow))), 0.2126)
        << "a lighter red on the dark window";
}
