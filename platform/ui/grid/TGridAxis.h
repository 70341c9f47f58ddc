#pragma once
// One axis of a grid (the columns or the rows): how many there are, how many are fixed, their
// sizes, the line after each, and the first scrollable one in view. Positions are pixels of the
// grid's client area along this axis.
//
//   | fixed 0 |line| fixed 1 |line| TopLeft |line| TopLeft+1 |line| ...
//
// Fixed cells never scroll; scrollable cells before TopLeft are out of view. Each question is
// answered from running totals of the sizes (in O(log n)), never by a walk over the cells.

#include "platform/ui/grid/TPrefixSums.h"

#include <cstdint>
#include <vector>

class TGridAxis {
public:
    int Count() const { return FCount; }
    void SetCount(int Value);
    int FixedCount() const { return FFixedCount; }
    void SetFixedCount(int Value);
    int DefaultSize() const { return FDefaultSize; }
    // Discards the individual sizes.
    void SetDefaultSize(int Value);
    int Size(int Index) const;
    void SetSize(int Index, int Value);
    // The individual sizes, one per cell (empty while every cell has the default).
    const std::vector<int>& Sizes() const { return FSizes; }
    void SetSizes(const std::vector<int>& Values);
    int LineWidth() const { return FLineWidth; }
    void SetLineWidth(int Value) { FLineWidth = Value < 0 ? 0 : Value; }

    int TopLeft() const { return FTopLeft; }
    // Clamped to [FixedCount, Count - 1] (FixedCount when nothing scrolls).
    void SetTopLeft(int Value);

    // Pixels of the fixed cells with their lines.
    int FixedExtent() const;
    // Pixels of every cell with its line, as if nothing scrolled.
    int TotalExtent() const;
    // Where cell `Index` starts; false when it is scrolled out of view.
    bool Start(int Index, int& Position) const;
    // The cell under `Position` (a line belongs to the cell before it); -1 past the last one
    // and before 0.
    int CellAt(int Position) const;
    // The last cell whose whole size is inside `ClientExtent` (at least TopLeft).
    int LastFullyVisible(int ClientExtent) const;
    // The largest TopLeft that still fills `ClientExtent` with the last cells.
    int MaxTopLeft(int ClientExtent) const;
    // Scrolls as little as possible so that `Index` is wholly in view; true when TopLeft moved.
    bool ScrollInView(int Index, int ClientExtent);

private:
    // Pixels of the cells before `Index` with their lines, as if nothing scrolled.
    std::int64_t Offset(int Index) const;
    // Where the scrollable cell `Index` would start with `Top` as TopLeft.
    std::int64_t ScrolledStart(int Index, int Top) const;
    // The first cell in [From, FCount) for which Pred holds, FCount when none does; Pred holds
    // from some cell on.
    template <typename Pred> int FirstWhere(int From, Pred&& pred) const;
    int LastFullyVisibleFrom(int Top, int ClientExtent) const;

    int FCount = 0;
    int FFixedCount = 0;
    int FDefaultSize = 0;
    int FLineWidth = 1;
    int FTopLeft = 0;
    std::vector<int> FSizes;
    // The running totals of FSizes, kept while there are individual sizes.
    TPrefixSums FSums;
};
