/*
 * Checks the function that works out where a key takes a grid's current cell and its scrolled
 * view, without creating any grid. Each test describes the grid as a plain view value, passes it
 * in with a key, shift state and options, and compares the returned target. One table covers keys
 * that are handled, a second covers keys left to the caller, and a sweep over all scrollable cells
 * checks that no target leaves the permitted range.
 */
#include "platform/ui/grid/TGridNavigation.h"

#include "platform/ui/window/Messages.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by argument lookup, so it lives beside TGridCoord.
std::ostream& operator<<(std::ostream& Out, const TGridCoord& C) {
    // Lets a failed comparison print a cell as "2,5".
    return Out << C.X << ',' << C.Y;
}

namespace {

// Columns 0..4 and rows 0..19, the first of each fixed; columns 1..3 and rows 3..6 in view.
TGridNavigationView viewAt(TGridCoord Current, TGridCoord TopLeft = {1, 3}) {
    // In order: cell counts, fixed counts, current cell, first scrollable cell in view, cells that
    // fit in view, and the furthest the view may scroll. The last follows from the others: 5 - 3 =
    // 2 columns and 20 - 4 = 16 rows.
    return {{5, 20}, {1, 1}, Current, TopLeft, {3, 4}, {2, 16}};
}

struct NavigationCase {
    const char* Name;
    int Key;
    TShiftState Shift;
    TGridOptions Options;
    TGridCoord From;
    TGridCoord TopLeft;
    TGridCoord ToCell;
    TGridCoord ToTopLeft;
    // Stays true unless a case says otherwise; only the one that extends the selection with Shift
    // expects the anchor to stay behind.
    bool MoveAnchor = true;
};

TEST(GridNavigation, KeysTakeTheCellAndTheViewToTheirTarget) {
    const TGridOptions rows{goRowSelect};
    const TGridOptions tabs{goTabs};
    // A page is the four rows in view and moves cell and view together: from row 5 with top row 3
    // to 9 and 7. Both are clipped on their own, so from row 18 with top row 15 the sum 22 becomes
    // 19 and the top row stops at 16. Plain moves leave the view alone even when the target is
    // outside it, as End to column 4 does with columns 1 to 3 in view.
    const NavigationCase cases[] = {
        {"down", VK_DOWN, {}, {}, {2, 5}, {1, 3}, {2, 6}, {1, 3}},
        {"up at the fixed row", VK_UP, {}, {}, {2, 1}, {1, 1}, {2, 1}, {1, 1}},
        {"left at the fixed col", VK_LEFT, {}, {}, {1, 5}, {1, 3}, {1, 5}, {1, 3}},
        {"right at the last col", VK_RIGHT, {}, {}, {4, 5}, {2, 3}, {4, 5}, {2, 3}},
        {"shift extends", VK_DOWN, {ssShift}, {}, {2, 5}, {1, 3}, {2, 6}, {1, 3}, false},
        {"home", VK_HOME, {}, {}, {3, 5}, {1, 3}, {1, 5}, {1, 3}},
        {"end", VK_END, {}, {}, {2, 5}, {1, 3}, {4, 5}, {1, 3}},
        {"page down", VK_NEXT, {}, {}, {2, 5}, {1, 3}, {2, 9}, {1, 7}},
        {"page down at the end", VK_NEXT, {}, {}, {2, 18}, {1, 15}, {2, 19}, {1, 16}},
        {"page up", VK_PRIOR, {}, {}, {2, 5}, {1, 3}, {2, 1}, {1, 1}},
        {"row select: left", VK_LEFT, {}, rows, {1, 5}, {1, 3}, {1, 4}, {1, 3}},
        {"row select: right", VK_RIGHT, {}, rows, {1, 5}, {1, 3}, {1, 6}, {1, 3}},
        {"row select: home", VK_HOME, {}, rows, {1, 5}, {1, 3}, {1, 1}, {1, 3}},
        {"row select: end", VK_END, {}, rows, {1, 5}, {1, 3}, {1, 19}, {1, 3}},
        {"row select: page down", VK_NEXT, {}, rows, {1, 5}, {1, 3}, {1, 9}, {1, 7}},
        {"row select: page up", VK_PRIOR, {}, rows, {1, 9}, {1, 7}, {1, 5}, {1, 3}},
        {"tab", VK_TAB, {}, tabs, {2, 5}, {1, 3}, {3, 5}, {1, 3}},
        {"tab wraps to the next row", VK_TAB, {}, tabs, {4, 5}, {1, 3}, {1, 6}, {1, 3}},
        {"tab wraps to the first cell", VK_TAB, {}, tabs, {4, 19}, {1, 3}, {1, 1}, {1, 3}},
        {"shift+tab wraps to the row above",
         VK_TAB,
         {ssShift},
         tabs,
         {1, 5},
         {1, 3},
         {4, 4},
         {1, 3}},
        {"shift+tab wraps to the last cell",
         VK_TAB,
         {ssShift},
         tabs,
         {1, 1},
         {1, 3},
         {4, 19},
         {1, 3}},
        {"ctrl+up scrolls", VK_UP, {ssCtrl}, {}, {2, 5}, {1, 3}, {2, 5}, {1, 2}},
        {"ctrl+up at the top", VK_UP, {ssCtrl}, {}, {2, 5}, {1, 1}, {2, 5}, {1, 1}},
        {"ctrl+down at the bottom", VK_DOWN, {ssCtrl}, {}, {2, 17}, {1, 16}, {2, 17}, {1, 16}},
        {"ctrl+left pages left", VK_LEFT, {ssCtrl}, {}, {3, 5}, {2, 3}, {1, 5}, {1, 3}},
        {"ctrl+right pages right", VK_RIGHT, {ssCtrl}, {}, {1, 5}, {1, 3}, {4, 5}, {2, 3}},
        {"row select: ctrl+right stays", VK_RIGHT, {ssCtrl}, rows, {1, 5}, {1, 3}, {1, 5}, {1, 3}},
        {"ctrl+page up: first row in view", VK_PRIOR, {ssCtrl}, {}, {2, 5}, {1, 3}, {2, 3}, {1, 3}},
        {"ctrl+page down: last row in view", VK_NEXT, {ssCtrl}, {}, {2, 4}, {1, 3}, {2, 6}, {1, 3}},
        {"ctrl+home", VK_HOME, {ssCtrl}, {}, {3, 5}, {1, 3}, {1, 1}, {1, 3}},
        {"ctrl+end", VK_END, {ssCtrl}, {}, {2, 5}, {1, 3}, {4, 19}, {1, 3}},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGridNavigationTarget to =
            GridNavigationTarget(c.Key, c.Shift, c.Options, viewAt(c.From, c.TopLeft));
        // Keys that have nowhere to go, such as Up at the first scrollable row, still count as
        // handled.
        ASSERT_TRUE(to.Handled);
        EXPECT_EQ(to.Current, c.ToCell);
        EXPECT_EQ(to.TopLeft, c.ToTopLeft);
        EXPECT_EQ(to.MoveAnchor, c.MoveAnchor);
    }
}

TEST(GridNavigation, OtherKeysAreLeftToTheCaller) {
    const struct {
        const char* Name;
        int Key;
        TShiftState Shift;
        TGridOptions Options;
    } cases[] = {
        {"tab without goTabs", VK_TAB, {}, {}},
        {"alt+tab", VK_TAB, {ssAlt}, {goTabs}},
        {"ctrl+tab", VK_TAB, {ssCtrl}, {goTabs}},
        {"F2 is the editor's", VK_F2, {}, {goEditing}},
        {"enter is the editor's", VK_RETURN, {}, {goEditing}},
        {"a letter", 'A', {}, {goEditing}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TGridNavigationTarget to =
            GridNavigationTarget(c.Key, c.Shift, c.Options, viewAt({2, 5}));
        EXPECT_FALSE(to.Handled);
        // An unhandled key hands the current cell back unchanged.
        EXPECT_EQ(to.Current, (TGridCoord{2, 5}));
    }
}

// From every cell, no key reaches a fixed cell or leaves the grid.
TEST(GridNavigation, NoKeyTargetsAFixedCell) {
    const int keys[] = {VK_UP,   VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR,
                        VK_NEXT, VK_HOME, VK_END,  VK_TAB};
    // Combinations the tables do not list, such as Ctrl with Shift, are covered here.
    const TShiftState shifts[] = {{}, {ssShift}, {ssCtrl}, {ssCtrl, ssShift}};
    for (const TGridOptions options : {TGridOptions{goTabs}, TGridOptions{goTabs, goRowSelect}})
        for (int x = 1; x < 5; ++x)
            for (int y = 1; y < 20; ++y)
                for (const int key : keys)
                    for (const TShiftState shift : shifts) {
                        const TGridNavigationTarget to =
                            GridNavigationTarget(key, shift, options, viewAt({x, y}, {1, 1}));
                        // Ctrl+Tab, for one, is left to the caller and has no target to check.
                        if (!to.Handled)
                            continue;
                        // An assertion ends the test at the first bad target, instead of repeating
                        // the failure across thousands of combinations; the message names the key
                        // and the starting cell.
                        ASSERT_TRUE(to.Current.X >= 1 && to.Current.X < 5 && to.Current.Y >= 1 &&
                                    to.Current.Y < 20)
                            << "key " << key << " from " << x << ',' << y << " to " << to.Current;
                        // The view must also stay between the first scrollable cell and the
                        // furthest scroll position that viewAt gives, (2,16).
                        ASSERT_TRUE(to.TopLeft.X >= 1 && to.TopLeft.X <= 2 && to.TopLeft.Y >= 1 &&
                                    to.TopLeft.Y <= 16);
                    }
}

} // namespace
