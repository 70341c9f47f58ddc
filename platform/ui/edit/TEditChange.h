#pragma once
// A change of a text of code points, as an edit's buffer makes it: from Start, the code points
// Removed gave way to Inserted others. What a text holds beside a change is as it was, so the
// change tells whatever is derived from the text which part to derive again.

#include <string>
#include <string_view>

struct TEditChange {
    int Start = 0;
    std::u32string Removed;
    int Inserted = 0;
};

// First and then Second as one change. After is the text after both: it holds what lies between
// the two.
TEditChange MergedChanges(const TEditChange& First, const TEditChange& Second,
                          std::u32string_view After);
