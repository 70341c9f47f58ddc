/*
 * Does the pixel arithmetic of one grid axis. Sizes come from the shared default until a cell gets
 * its own; from then on FSizes holds one entry per cell. Positions add up size plus line, first
 * over the fixed cells and then from FTopLeft, so cells scrolled away take no room. Changes to the
 * counts end in SetTopLeft, which brings FTopLeft back into range.
 */
#include "platform/ui/grid/TGridAxis.h"

#include <algorithm>

void TGridAxis::SetCount(int Value) {
    FCount = std::max(Value, 0);
    if (!FSizes.empty())
        FSizes.resize(FCount, FDefaultSize);
    FFixedCount = std::min(FFixedCount, FCount);
    SetTopLeft(FTopLeft);
}

void TGridAxis::SetFixedCount(int Value) {
    FFixedCount = std::clamp(Value, 0, FCount);
    SetTopLeft(FTopLeft);
}

void TGridAxis::SetDefaultSize(int Value) {
    FDefaultSize = std::max(Value, 0);
    FSizes.clear();
}

int TGridAxis::Size(int Index) const {
    if (Index < 0 || Index >= FCount)
        return 0;
    return FSizes.empty() ? FDefaultSize : FSizes[Index];
}

void TGridAxis::SetSize(int Index, int Value) {
    if (Index < 0 || Index >= FCount)
        return;
    if (FSizes.empty())
        FSizes.assign(FCount, FDefaultSize);
    FSizes[Index] = std::max(Value, 0);
}

void TGridAxis::SetSizes(const std::vector<int>& Values) {
    for (int i = 0; i < FCount && i < static_cast<int>(Values.size()); ++i)
        SetSize(i, Values[i]);
}

void TGridAxis::SetTopLeft(int Value) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 2 cells, both fixed, the result is 2, one past the last cell.
    FTopLeft = std::clamp(Value, FFixedCount, std::max(FFixedCount, FCount - 1));
}

int TGridAxis::FixedExtent() const {
    int extent = 0;
    for (int i = 0; i < FFixedCount; ++i)
        extent += Size(i) + FLineWidth;
    return extent;
}

int TGridAxis::TotalExtent() const {
    int extent = 0;
    for (int i = 0; i < FCount; ++i)
        extent += Size(i) + FLineWidth;
    return extent;
}

bool TGridAxis::Start(int Index, int& Position) const {
    if (Index < 0 || Index >= FCount || (Index >= FFixedCount && Index < FTopLeft))
        return false;
    Position = 0;
    const int first = Index < FFixedCount ? 0 : FTopLeft;
    if (Index >= FFixedCount)
        Position = FixedExtent();
    for (int i = first; i < Index; ++i)
        Position += Size(i) + FLineWidth;
    return true;
}

int TGridAxis::CellAt(int Position) const {
    if (Position < 0)
        return -1;
    int start = 0;
    for (int i = 0; i < FFixedCount; ++i) {
        start += Size(i) + FLineWidth;
        if (Position < start)
            return i;
    }
    for (int i = FTopLeft; i < FCount; ++i) {
        start += Size(i) + FLineWidth;
        if (Position < start)
            return i;
    }
    return -1;
}

int TGridAxis::LastFullyVisible(int ClientExtent) const {
    int end = FixedExtent();
    int last = FTopLeft;
    for (int i = FTopLeft; i < FCount; ++i) {
        // The line is added after the test, so a cell counts as whole even if its line does not
        // fit: two cells of 64 with a line of 1 need 129, not 130.
        end += Size(i);
        if (end > ClientExtent)
            break;
        last = i;
        end += FLineWidth;
    }
    return last;
}

int TGridAxis::MaxTopLeft(int ClientExtent) const {
    const int room = ClientExtent - FixedExtent();
    int used = 0;
    int top = FCount - 1;
    for (int i = FCount - 1; i >= FFixedCount; --i) {
        // The very last cell goes without its line. Ten cells of 20 with lines of 1 in a room of
        // 62 use 20, 41, then 62, so the result is 7.
        used += Size(i) + (i == FCount - 1 ? 0 : FLineWidth);
        if (used > room)
            break;
        top = i;
    }
    return std::max(top, FFixedCount);
}

bool TGridAxis::ScrollInView(int Index, int ClientExtent) {
    if (Index < FFixedCount || Index >= FCount)
        return false;
    const int old = FTopLeft;
    if (Index < FTopLeft) {
        SetTopLeft(Index);
    } else {
        // Stopping at Index ends the loop even when that cell is larger than the view.
        while (FTopLeft < Index && LastFullyVisible(ClientExtent) < Index)
            SetTopLeft(FTopLeft + 1);
    }
    return FTopLeft != old;
}
