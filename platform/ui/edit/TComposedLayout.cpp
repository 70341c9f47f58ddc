#include "platform/ui/edit/TComposedLayout.h"

#include <algorithm>

TComposedLayout::TComposedLayout(const TCanvas& Canvas, const TEditLayout& Plain,
                                 std::u32string_view Chars, int Start, int Removed,
                                 std::u32string_view Composition)
    : FPlain(Plain), FChars(Chars), FComposition(Composition) {
    const int plainLength = static_cast<int>(Chars.size());
    FStart = std::clamp(Start, 0, plainLength);
    FRemoved = std::clamp(Removed, 0, plainLength - FStart);
    const int composed = static_cast<int>(Composition.size());
    FLength = plainLength - FRemoved + composed;
    // The positions the composition may move, and the neighbours they are laid out with.
    FFrom = std::max(0, FStart - TEditLayout::Reach);
    FTo = std::min(FLength, FStart + composed + TEditLayout::Reach);
    const int first = std::max(0, FFrom - TEditLayout::Reach);
    const int last = std::min(FLength, FTo + TEditLayout::Reach);
    const std::u32string around = Shown(first, last);
    FAdvances = TEditLayout::Advances(Canvas, around, FFrom - first, FTo - first);
    const int plainTo = FTo - composed + FRemoved;
    FShift = Plain.Exact(FFrom) + FAdvances.back() - Plain.Exact(plainTo);
}

int TComposedLayout::Exact(int Index) const {
    Index = std::clamp(Index, 0, FLength);
    if (Index <= FFrom)
        return FPlain.Exact(Index);
    if (Index <= FTo)
        return FPlain.Exact(FFrom) + FAdvances[Index - FFrom];
    return FPlain.Exact(Index - static_cast<int>(FComposition.size()) + FRemoved) + FShift;
}

int TComposedLayout::X(int Index) const {
    return CaretPixel(Exact(Index));
}

TEditLayout::TRun TComposedLayout::Visible(int Left, int Right) const {
    return TEditLayout::VisibleOf(
        FLength, [this](int I) { return X(I); }, Left, Right);
}

std::u32string TComposedLayout::Shown(int First, int Last) const {
    First = std::clamp(First, 0, FLength);
    Last = std::clamp(Last, First, FLength);
    const int composed = static_cast<int>(FComposition.size());
    const int end = FStart + composed; // of the composition, in the shown text
    std::u32string shown;
    shown.reserve(Last - First);
    // Before the composition, the composition, after it.
    if (First < FStart)
        shown += FChars.substr(First, std::min(Last, FStart) - First);
    if (First < end && Last > FStart) {
        const int from = std::max(First, FStart);
        shown += FComposition.substr(from - FStart, std::min(Last, end) - from);
    }
    if (Last > end) {
        const int from = std::max(First, end);
        shown += FChars.substr(from - composed + FRemoved, Last - from);
    }
    return shown;
}
