#include "platform/ui/edit/TEditChange.h"

#include <algorithm>

TEditChange MergedChanges(const TEditChange& First, const TEditChange& Second,
                          std::u32string_view After) {
    // Positions below are in the text between the two changes. First put its Inserted code
    // points at [First.Start, firstEnd); Second replaced [Second.Start, secondEnd).
    const int firstEnd = First.Start + First.Inserted;
    const int secondEnd = Second.Start + static_cast<int>(Second.Removed.size());
    const int start = std::min(First.Start, Second.Start);
    const int end = std::max(firstEnd, secondEnd);
    // A code point of the text between the two, outside what First inserted.
    const auto between = [&](int i) {
        if (i >= Second.Start && i < secondEnd)
            return Second.Removed[static_cast<std::size_t>(i - Second.Start)];
        const int after = i < Second.Start ? i : i - secondEnd + Second.Start + Second.Inserted;
        return After[static_cast<std::size_t>(after)];
    };
    TEditChange merged;
    merged.Start = start;
    for (int i = start; i < First.Start; ++i)
        merged.Removed += between(i);
    merged.Removed += First.Removed;
    for (int i = firstEnd; i < end; ++i)
        merged.Removed += between(i);
    merged.Inserted = end - start - static_cast<int>(Second.Removed.size()) + Second.Inserted;
    return merged;
}
