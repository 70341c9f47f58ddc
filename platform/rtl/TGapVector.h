#pragma once
// A sequence in one array with a gap where it was last changed: an insertion or a removal moves
// only the elements between it and the change before, so changes in one place (typing in the
// middle of a long text) cost the same at any length. The gap grows by an eighth of the array
// when it runs out, so that growing costs a constant share per element.

#include <algorithm>
#include <cstddef>
#include <vector>

template <class T> class TGapVector {
public:
    TGapVector() = default;
    TGapVector(std::size_t Count, const T& Value) { Assign(Count, Value); }

    std::size_t Size() const { return FItems.size() - GapLength(); }
    const T& operator[](std::size_t Index) const { return FItems[Slot(Index)]; }
    T& operator[](std::size_t Index) { return FItems[Slot(Index)]; }

    void Assign(std::size_t Count, const T& Value) {
        FItems.assign(Count, Value);
        FGapStart = FGapEnd = Count;
    }
    // Count copies of Value before the element at Index (Index <= Size()).
    void Insert(std::size_t Index, std::size_t Count, const T& Value) {
        MoveGap(Index);
        if (GapLength() < Count)
            Widen(Count);
        std::fill_n(FItems.begin() + FGapStart, Count, Value);
        FGapStart += Count;
    }
    // The Count elements from Index on (Index + Count <= Size()).
    void Erase(std::size_t Index, std::size_t Count) {
        MoveGap(Index);
        FGapEnd += Count;
    }

private:
    std::size_t GapLength() const { return FGapEnd - FGapStart; }
    std::size_t Slot(std::size_t Index) const {
        return Index < FGapStart ? Index : Index + GapLength();
    }
    void MoveGap(std::size_t Index) {
        const std::size_t gap = GapLength();
        const auto items = FItems.begin();
        if (Index < FGapStart)
            std::move_backward(items + Index, items + FGapStart, items + FGapEnd);
        else
            std::move(items + FGapEnd, items + FGapEnd + (Index - FGapStart), items + FGapStart);
        FGapStart = Index;
        FGapEnd = Index + gap;
    }
    void Widen(std::size_t Count) {
        const std::size_t more = std::max(Count, FItems.size() / 8 + 64);
        FItems.insert(FItems.begin() + FGapEnd, more, T());
        FGapEnd += more;
    }

    std::vector<T> FItems;
    std::size_t FGapStart = 0;
    std::size_t FGapEnd = 0;
};
