/*
 * Checks how a grid axis places its cells, finds the cell at a position and scrolls. The first
 * tests use a five-cell axis whose positions are worked out by hand. The last one drives an axis
 * through random changes and compares its answers after every step with TWalkedAxis, which adds up
 * the cells one by one from the axis's sizes, line width, counts and TopLeft. Scrolling is probed
 * on copies, so the axis under test carries its state from step to step.
 */
#include "platform/ui/grid/TGridAxis.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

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
    // With cell 2 at 30 pixels and its line, the cells start at 0, 25, 50, 81 and 106, and the
    // axis ends at 131.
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
    // Cell 2 covers 50 to 79 and its line is at 80, so 81 is the first pixel of cell 3.
    EXPECT_EQ(axis.CellAt(80), 2);
    EXPECT_EQ(axis.CellAt(81), 3);
    EXPECT_EQ(axis.CellAt(131), -1);
    EXPECT_EQ(axis.CellAt(-1), -1);
}

TEST(GridAxis, DefaultSizeDiscardsTheIndividualSizes) {
    TGridAxis axis = fiveRows();
    axis.SetSizes({24, 25, 24, 24, 24});
    EXPECT_EQ(axis.Size(1), 25);
    // The default already is 24, yet setting it again still drops the list, so cell 1 goes back
    // from 25 to 24.
    axis.SetDefaultSize(24);
    EXPECT_TRUE(axis.Sizes().empty());
    EXPECT_EQ(axis.Size(1), 24);
    // Growing keeps the sizes that were set and gives the new cells the default.
    axis.SetSize(4, 40);
    axis.SetCount(7);
    EXPECT_EQ(axis.Size(4), 40);
    EXPECT_EQ(axis.Size(6), 24);
    // Asking for the size of a cell past the end answers 0 and does not fail.
    EXPECT_EQ(axis.Size(7), 0);
}

TEST(GridAxis, ScrollsTheScrollableCellsOnly) {
    TGridAxis axis = fiveRows();
    // 60 pixels show the fixed cell and one whole scrollable cell.
    EXPECT_EQ(axis.LastFullyVisible(60), 1);
    // The fixed cell takes 25 pixels. Cells 3 and 4 then need 25 + 24 more, since the line after
    // the last cell need not fit: 74 pixels fit in 75 but not in 60.
    EXPECT_EQ(axis.MaxTopLeft(60), 4);
    EXPECT_EQ(axis.MaxTopLeft(75), 3);
    EXPECT_EQ(axis.MaxTopLeft(1000), 1);
    // Only one whole cell fits beside the fixed one, so cell 3 has to become the first. The result
    // tells whether the axis scrolled, which is why the same call below answers false.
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
    // TopLeft is held to the last cell, 4 here, and follows the count down when the axis shrinks
    // to two cells.
    axis.SetTopLeft(99);
    EXPECT_EQ(axis.TopLeft(), 4);
    axis.SetCount(2);
    EXPECT_EQ(axis.TopLeft(), 1);
}

// What each answer means, found by walking over every cell as a reader would by hand.
struct TWalkedAxis {
    // A reference, so the walk sees the axis as it is at the time of the call; the axis has to
    // outlive the walker.
    const TGridAxis& Axis;

    int Span(int I) const { return Axis.Size(I) + Axis.LineWidth(); }
    // The shown cells in order, each with where it starts.
    std::vector<std::pair<int, int>> Shown() const {
        std::vector<std::pair<int, int>> cells;
        int at = 0;
        // The step adds the span of cell i before i moves on. The second loop goes on from the
        // same position, which puts the first scrolled cell right after the fixed ones.
        for (int i = 0; i < Axis.FixedCount(); at += Span(i), ++i)
            cells.push_back({i, at});
        for (int i = Axis.TopLeft(); i < Axis.Count(); at += Span(i), ++i)
            cells.push_back({i, at});
        return cells;
    }
    int CellAt(int Position) const {
        for (const auto& [cell, start] : Shown())
            if (Position >= start && Position < start + Span(cell))
                return cell;
        // Reached before the start and past the last cell. A cell of size 0 without a line spans
        // nothing, so no position is ever in it.
        return -1;
    }
    int LastFullyVisible(int Extent) const {
        // A first cell too large for the extent still counts as the answer, so the result is at
        // least TopLeft.
        int last = Axis.TopLeft();
        for (const auto& [cell, start] : Shown())
            if (cell >= Axis.TopLeft() && start + Axis.Size(cell) <= Extent)
                last = cell;
        return last;
    }
};

TEST(GridAxis, AnswersAsAWalkOverEveryCellWould) {
    // The fixed seed makes a build repeat the same steps, so the step number in a failure message
    // can be found again.
    std::mt19937 random(7);
    const auto below = [&](int N) { return static_cast<int>(random() % N); };
    TGridAxis axis;
    axis.SetDefaultSize(20);
    for (int step = 0; step < 3000; ++step) {
        switch (below(7)) {
        case 0:
            axis.SetCount(below(40));
            break;
        case 1:
            axis.SetFixedCount(below(4));
            break;
        case 2:
            // Kept rare, because a new default throws away the individual sizes that the default
            // branch has built up.
            if (below(10) == 0)
                axis.SetDefaultSize(below(30));
            break;
        case 3:
            axis.SetLineWidth(below(3));
            break;
        case 4:
            axis.SetTopLeft(below(40));
            break;
        default:
            // The index may lie past the last cell, and sizes of 0 are made frequent on purpose.
            axis.SetSize(below(40), below(4) == 0 ? 0 : below(50));
            break;
        }
        const TWalkedAxis walked{axis};
        int total = 0;
        for (int i = 0; i < axis.Count(); ++i)
            total += walked.Span(i);
        ASSERT_EQ(axis.TotalExtent(), total) << "step " << step;
        for (const auto& [cell, start] : walked.Shown()) {
            int at = -1;
            ASSERT_TRUE(axis.Start(cell, at));
            ASSERT_EQ(at, start) << "step " << step << ", cell " << cell;
        }
        // Starts before the axis and goes a little past its total, in strides of one to seven
        // pixels.
        for (int position = -1; position < total + 5; position += 1 + below(7))
            ASSERT_EQ(axis.CellAt(position), walked.CellAt(position))
                << "step " << step << ", position " << position;
        const int extent = below(300);
        ASSERT_EQ(axis.LastFullyVisible(extent), walked.LastFullyVisible(extent))
            << "step " << step << ", extent " << extent;
        const int maxTop = axis.MaxTopLeft(extent);
        // The largest TopLeft whose view still ends with the last cell whole.
        TGridAxis scrolled = axis;
        scrolled.SetTopLeft(maxTop);
        // At the first scrollable cell there is no smaller TopLeft to compare with, so both checks
        // are left out.
        if (maxTop > axis.FixedCount()) {
            ASSERT_EQ(TWalkedAxis{scrolled}.LastFullyVisible(extent), axis.Count() - 1)
                << "step " << step << ", extent " << extent;
            scrolled.SetTopLeft(maxTop - 1);
            ASSERT_LT(TWalkedAxis{scrolled}.LastFullyVisible(extent), axis.Count() - 1)
                << "step " << step << ": " << maxTop - 1 << " would still fit";
        }
        // The maximum keeps below from dividing by zero when the axis has no cells.
        const int target = below(std::max(axis.Count(), 1));
        TGridAxis moved = axis;
        moved.ScrollInView(target, extent);
        if (target >= axis.FixedCount() && target < axis.Count()) {
            const int top = moved.TopLeft();
            // A target larger than the extent can't be shown whole; being the first cell is then
            // enough.
            ASSERT_TRUE(top == target || TWalkedAxis{moved}.LastFullyVisible(extent) >= target)
                << "step " << step << ": " << target << " not in view";
            if (top > axis.TopLeft()) {
                // No smaller scroll shows it.
                moved.SetTopLeft(top - 1);
                ASSERT_LT(TWalkedAxis{moved}.LastFullyVisible(extent), target) << "step " << step;
            }
        }
    }
}

} // namespace
