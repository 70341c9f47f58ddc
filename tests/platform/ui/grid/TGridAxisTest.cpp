#include "platform/ui/grid/TGridAxis.h"

#include <gtest/gtest.h>

namespace {

// Five cells of 24 pixels with one-pixel lines, the first one fixed.
TGridAxis fiveRows() {
    TGridAxis axis;
    axis.SetCount(5);
    axis.SetDefaultSize(24);
    axis.SetFixedCount(1);
    return axis;
}

TEST(GridAxis, PlacesCellsWithTheirLines) {
    TGridAxis axis = fiveRows();
    axis.SetSize(2, 30);
    int start = -1;
    ASSERT_TRUE(axis.Start(0, start));
    EXPECT_EQ(start, 0);
    ASSERT_TRUE(axis.Start(3, start));
    EXPECT_EQ(start, 25 + 25 + 31);
    EXPECT_EQ(axis.FixedExtent(), 25);
    EXPECT_EQ(axis.TotalExtent(), 4 * 25 + 31);
    // A line belongs to the cell before it; past the last cell there is none.
    EXPECT_EQ(axis.CellAt(24), 0);
    EXPECT_EQ(axis.CellAt(25), 1);
    EXPECT_EQ(axis.CellAt(80), 2);
    EXPECT_EQ(axis.CellAt(81), 3);
    EXPECT_EQ(axis.CellAt(131), -1);
    EXPECT_EQ(axis.CellAt(-1), -1);
}

TEST(GridAxis, DefaultSizeDiscardsTheIndividualSizes) {
    TGridAxis axis = fiveRows();
    axis.SetSizes({24, 25, 24, 24, 24});
    EXPECT_EQ(axis.Size(1), 25);
    axis.SetDefaultSize(24);
    EXPECT_TRUE(axis.Sizes().empty());
    EXPECT_EQ(axis.Size(1), 24);
    // Growing keeps the sizes that were set and gives the new cells the default.
    axis.SetSize(4, 40);
    axis.SetCount(7);
    EXPECT_EQ(axis.Size(4), 40);
    EXPECT_EQ(axis.Size(6), 24);
    EXPECT_EQ(axis.Size(7), 0);
}

TEST(GridAxis, ScrollsTheScrollableCellsOnly) {
    TGridAxis axis = fiveRows();
    // 60 pixels show the fixed cell and one whole scrollable cell.
    EXPECT_EQ(axis.LastFullyVisible(60), 1);
    EXPECT_EQ(axis.MaxTopLeft(60), 4);
    EXPECT_EQ(axis.MaxTopLeft(75), 3);
    EXPECT_EQ(axis.MaxTopLeft(1000), 1);
    EXPECT_TRUE(axis.ScrollInView(3, 60));
    EXPECT_EQ(axis.TopLeft(), 3);
    int start = -1;
    EXPECT_FALSE(axis.Start(2, start)) << "scrolled out";
    ASSERT_TRUE(axis.Start(3, start));
    EXPECT_EQ(start, 25);
    EXPECT_EQ(axis.CellAt(30), 3);
    EXPECT_EQ(axis.CellAt(10), 0);
    EXPECT_FALSE(axis.ScrollInView(3, 60));
    EXPECT_TRUE(axis.ScrollInView(1, 60));
    EXPECT_EQ(axis.TopLeft(), 1);
    EXPECT_FALSE(axis.ScrollInView(0, 60)) << "fixed cells are always in view";
    axis.SetTopLeft(99);
    EXPECT_EQ(axis.TopLeft(), 4);
    axis.SetCount(2);
    EXPECT_EQ(axis.TopLeft(), 1);
}

} // namespace
