/*
 * Turns cell indexes into pixel offsets along one axis and back. Offset is the base: it takes the
 * sizes from the default or from FSums and adds the lines by multiplication, and the searches for
 * a cell or a scroll position halve the range over such offsets. Changes to the counts end in
 * SetTopLeft, which keeps FTopLeft in range. FSizes stays empty while the default size applies
 * throughout, and FSums must change together with it.
 */
#include "platform/ui/grid/TGridAxis.h"

#include <algorithm>
#include <limits>

namespace {

// Sums are kept in 64 bits, so a huge extent ends at the int limit instead of wrapping to a
// negative one.
int clampToInt(std::int64_t Value) {
    return static_cast<int>(std::clamp<std::int64_t>(Value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

void TGridAxis::SetCount(int Value) {
    FCount = std::max(Value, 0);
    if (!FSizes.empty()) {
        FSizes.resize(FCount, FDefaultSize);
        FSums.Resize(FCount, FDefaultSize);
    }
    // Shrunk before SetTopLeft clamps against it: cutting 10 cells with 3 fixed to 2 cells leaves
    // 2 fixed and TopLeft at 2.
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
    FSums.Clear();
}

int TGridAxis::Size(int Index) const {
    if (Index < 0 || Index >= FCount)
        return 0;
    return FSizes.empty() ? FDefaultSize : FSizes[Index];
}

void TGridAxis::SetSize(int Index, int Value) {
    if (Index < 0 || Index >= FCount)
        return;
    if (FSizes.empty()) {
        FSizes.assign(FCount, FDefaultSize);
        FSums.Resize(FCount, FDefaultSize);
    }
    Value = std::max(Value, 0);
    // Needs the old size still in FSizes: going from 20 to 50 adds 30 to the totals.
    FSums.Add(Index, static_cast<std::int64_t>(Value) - FSizes[Index]);
    FSizes[Index] = Value;
}

void TGridAxis::SetSizes(const std::vector<int>& Values) {
    for (int i = 0; i < FCount && i < static_cast<int>(Values.size()); ++i)
        SetSize(i, Values[i]);
}

void TGridAxis::SetTopLeft(int Value) {
    FTopLeft = std::clamp(Value, FFixedCount, std::max(FFixedCount, FCount - 1));
}

std::int64_t TGridAxis::Offset(int Index) const {
    const std::int64_t sizes =
        FSizes.empty() ? std::int64_t{FDefaultSize} * Index : FSums.Before(Index);
    return sizes + std::int64_t{FLineWidth} * Index;
}

std::int64_t TGridAxis::ScrolledStart(int Index, int Top) const {
    return Offset(FFixedCount) + Offset(Index) - Offset(Top);
}

template <typename Pred> int TGridAxis::FirstWhere(int From, Pred&& pred) const {
    int low = std::max(From, 0);
    int high = std::max(low, FCount);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (pred(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

int TGridAxis::FixedExtent() const {
    return clampToInt(Offset(FFixedCount));
}

int TGridAxis::TotalExtent() const {
    return clampToInt(Offset(FCount));
}

// Position is left alone on false. A cell beyond the far end of the client area still gives true.
bool TGridAxis::Start(int Index, int& Position) const {
    if (Index < 0 || Index >= FCount || (Index >= FFixedCount && Index < FTopLeft))
        return false;
    Position = clampToInt(Index < FFixedCount ? Offset(Index) : ScrolledStart(Index, FTopLeft));
    return true;
}

int TGridAxis::CellAt(int Position) const {
    if (Position < 0)
        return -1;
    if (Position < Offset(FFixedCount))
        return FirstWhere(0, [&](int i) { return Position < Offset(i + 1); });
    const int cell =
        FirstWhere(FTopLeft, [&](int i) { return Position < ScrolledStart(i + 1, FTopLeft); });
    return cell < FCount ? cell : -1;
}

int TGridAxis::LastFullyVisibleFrom(int Top, int ClientExtent) const {
    const int past =
        FirstWhere(Top, [&](int i) { return ScrolledStart(i, Top) + Size(i) > ClientExtent; });
    return std::max(Top, past - 1);
}

int TGridAxis::LastFullyVisible(int ClientExtent) const {
    return LastFullyVisibleFrom(FTopLeft, ClientExtent);
}

int TGridAxis::MaxTopLeft(int ClientExtent) const {
    // With 10 cells of 20, lines of 1, none fixed and an extent of 100, cells 6 to 9 take 83
    // pixels and 5 to 9 take 104, so the result is 6.
    const std::int64_t room = std::int64_t{ClientExtent} - Offset(FFixedCount);
    // The cells from `i` to the last, with the lines between them.
    const int top = FirstWhere(
        FFixedCount, [&](int i) { return Offset(FCount) - Offset(i) - FLineWidth <= room; });
    return std::max(std::min(top, FCount - 1), FFixedCount);
}

bool TGridAxis::ScrollInView(int Index, int ClientExtent) {
    if (Index < FFixedCount || Index >= FCount)
        return false;
    const int old = FTopLeft;
    if (Index < FTopLeft)
        SetTopLeft(Index);
    else
        // The least scrolling that shows Index whole, or Index at the top when nothing does.
        SetTopLeft(FirstWhere(FTopLeft, [&](int top) {
            // The first test makes the condition hold from Index on, as the search requires. If
            // four cells fit, showing cell 6 from TopLeft 0 stops at 3.
            return top >= Index || LastFullyVisibleFrom(top, ClientExtent) >= Index;
        }));
    return FTopLeft != old;
}
