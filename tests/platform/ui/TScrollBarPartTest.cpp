// The scroll bar part: where its arrows and thumb lie, what a press hits, where a press or a
// drag of the thumb scrolls to.

#include "platform/ui/controls/TScrollBarPart.h"

#include <gtest/gtest.h>

namespace {

// A bar 17 thick and 117 long: arrows of 17 at both ends, a track of 83 between them.
TScrollBarPart Bar(bool Vertical, int Count, int Page, int Position) {
    TScrollBarPart bar;
    bar.SetBounds(Vertical ? Rect(100, 0, 117, 117) : Rect(0, 100, 117, 117), Vertical);
    bar.SetRange(Count, Page, Position);
    return bar;
}

// A point on the bar, At along it and in the middle across it.
TPoint On(const TScrollBarPart& Bar, int At) {
    const TRect& b = Bar.Bounds();
    return Bar.Vertical() ? TPoint{(b.Left + b.Right) / 2, At} : TPoint{At, (b.Top + b.Bottom) / 2};
}

// The thumb's extent along the bar.
std::pair<int, int> ThumbSpan(const TScrollBarPart& Bar) {
    const TRect t = Bar.ThumbRect();
    return Bar.Vertical() ? std::pair{t.Top, t.Bottom} : std::pair{t.Left, t.Right};
}

TEST(ScrollBarPart, TheThumbShowsThePageAndThePositionAndStaysOnTheTrack) {
    struct Case {
        int Count, Page, Position;
        int ThumbFrom, ThumbTo;
    };
    const Case cases[] = {
        {20, 5, 0, 17, 37},     // a quarter of the track, at its start
        {20, 5, 5, 37, 57},     // a quarter further
        {20, 5, 15, 79, 99},    // the last page
        {3, 5, 0, 17, 100},     // everything fits: the whole track
        {1000, 5, 0, 17, 25},   // never shorter than 8 pixels
        {1000, 5, 995, 92, 100} // and then it still ends on the track, not in the arrow
    };
    for (const bool vertical : {true, false}) {
        for (const Case& c : cases) {
            const TScrollBarPart bar = Bar(vertical, c.Count, c.Page, c.Position);
            EXPECT_EQ(ThumbSpan(bar), std::pair(c.ThumbFrom, c.ThumbTo))
                << c.Count << " items, " << c.Page << " a page, at " << c.Position;
        }
        const TScrollBarPart bar = Bar(vertical, 20, 5, 0);
        EXPECT_EQ(bar.ArrowRect(false), vertical ? Rect(100, 0, 117, 17) : Rect(0, 100, 17, 117));
        EXPECT_EQ(bar.ArrowRect(true), Rect(100, 100, 117, 117));
    }
    // Too short for two whole arrows: each takes half, and there is no thumb.
    TScrollBarPart squeezed;
    squeezed.SetBounds(Rect(0, 0, 17, 20), true);
    squeezed.SetRange(20, 5, 5);
    EXPECT_EQ(squeezed.ArrowRect(false), Rect(0, 0, 17, 10));
    EXPECT_EQ(squeezed.ArrowRect(true), Rect(0, 10, 17, 20));
    EXPECT_TRUE(IsRectEmpty(squeezed.ThumbRect()));
    EXPECT_EQ(squeezed.HitTest({8, 9}), szLineBack);
    EXPECT_EQ(squeezed.HitTest({8, 10}), szLineForward);
}

TEST(ScrollBarPart, APressHitsTheArrowsTheTrackOnEitherSideOfTheThumbOrTheThumb) {
    // Thumb from 37 to 57.
    struct Case {
        int At;
        TScrollBarZone Zone;
        int Target;
    };
    const Case cases[] = {
        {0, szLineBack, 4},      {16, szLineBack, 4},     {17, szPageBack, 0},
        {36, szPageBack, 0},     {37, szThumb, 5},        {56, szThumb, 5},
        {57, szPageForward, 10}, {99, szPageForward, 10}, {100, szLineForward, 6},
        {116, szLineForward, 6}, {117, szNone, 5},        {-1, szNone, 5},
    };
    for (const bool vertical : {true, false}) {
        const TScrollBarPart bar = Bar(vertical, 20, 5, 5);
        for (const Case& c : cases) {
            EXPECT_EQ(bar.HitTest(On(bar, c.At)), c.Zone)
                << c.At << (vertical ? " down" : " across");
            EXPECT_EQ(bar.ScrollTarget(c.Zone), c.Target) << c.At;
        }
        const TRect& b = bar.Bounds();
        EXPECT_EQ(bar.HitTest(vertical ? TPoint{b.Left - 1, 50} : TPoint{50, b.Top - 1}), szNone)
            << "beside the bar";
    }
    const TScrollBarPart first = Bar(true, 20, 5, 0);
    EXPECT_EQ(first.ScrollTarget(szLineBack), 0) << "nothing before the first item";
    EXPECT_EQ(first.ScrollTarget(szPageBack), 0);
}

TEST(ScrollBarPart, TheThumbFollowsADragFromWhereItWasGrabbedAndArrowsStayHeldTillTheRelease) {
    // Thumb from 37 to 57, grabbed 3 pixels into it; 83 pixels of track for 20 items.
    struct Case {
        int At;
        int Target;
    };
    const Case cases[] = {
        {40, 5},  // not moved
        {44, 6},  // the nearest item for the thumb's new start
        {60, 10}, // 20 pixels: about 5 items
        {0, 0},   // above the track: the first item
        {200, 43} // below it: the control clamps to its last page
    };
    for (const bool vertical : {true, false}) {
        TScrollBarPart bar = Bar(vertical, 20, 5, 5);
        EXPECT_FALSE(bar.Dragging());
        EXPECT_FALSE(bar.Press(szThumb, On(bar, 40))) << "a dragged thumb looks the same";
        EXPECT_TRUE(bar.Dragging());
        for (const Case& c : cases)
            EXPECT_EQ(bar.DragTarget(On(bar, c.At)), c.Target) << c.At;
        // The range follows the scrolling; the grab stays where it was on the thumb.
        bar.SetRange(20, 5, 10);
        EXPECT_EQ(bar.DragTarget(On(bar, 60)), 10);
        EXPECT_FALSE(bar.Release());
        EXPECT_FALSE(bar.Dragging());
        EXPECT_EQ(bar.DragTarget(On(bar, 0)), 10) << "no drag: the position stays";
    }
    // An arrow is held down, and drawn so, until the release; the track is not.
    TScrollBarPart bar = Bar(true, 20, 5, 5);
    EXPECT_TRUE(bar.Press(szLineForward, On(bar, 110)));
    EXPECT_EQ(bar.Pressed(), szLineForward);
    EXPECT_FALSE(bar.Dragging());
    EXPECT_EQ(bar.DragTarget(On(bar, 0)), 5);
    EXPECT_TRUE(bar.Release());
    EXPECT_EQ(bar.Pressed(), szNone);
    EXPECT_FALSE(bar.Press(szPageForward, On(bar, 80)));
    EXPECT_EQ(bar.Pressed(), szNone);
}

} // namespace
