// Changes of an edit's text: two merged into one, and the buffer's last changes since a
// revision, each taken to the text it started from must give the text it ended with.

#include "platform/ui/edit/TEditChange.h"
#include "platform/ui/edit/TEditBuffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Before, with Change made: its removed code points checked, then replaced by what After holds.
std::u32string applied(const std::u32string& Before, const TEditChange& Change,
                       const std::u32string& After) {
    EXPECT_EQ(Before.substr(Change.Start, Change.Removed.size()), Change.Removed);
    std::u32string text = Before;
    text.replace(Change.Start, Change.Removed.size(), After.substr(Change.Start, Change.Inserted));
    return text;
}

class RandomEdits {
public:
    std::u32string Chars(int Most) {
        static constexpr char32_t alphabet[] = U"ab日x\U0001F4C5";
        std::u32string chars;
        for (int n = Below(Most + 1); n > 0; --n)
            chars += alphabet[Below(5)];
        return chars;
    }
    // A change of Text: some code points somewhere replaced by a few others.
    TEditChange Change(const std::u32string& Text, std::u32string& Inserted) {
        const int start = Below(static_cast<int>(Text.size()) + 1);
        const int removed = Below(static_cast<int>(Text.size()) - start + 1);
        Inserted = Chars(3);
        return {start, Text.substr(start, removed), static_cast<int>(Inserted.size())};
    }
    int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FRandom); }

private:
    std::mt19937 FRandom{26};
};

} // namespace

TEST(EditChange, TwoMergedChangesTakeTheFirstTextToTheLast) {
    RandomEdits random;
    for (int trial = 0; trial < 2000; ++trial) {
        const std::u32string first = random.Chars(12);
        std::u32string inserted;
        const TEditChange a = random.Change(first, inserted);
        std::u32string between = first;
        between.replace(a.Start, a.Removed.size(), inserted);
        const TEditChange b = random.Change(between, inserted);
        std::u32string last = between;
        last.replace(b.Start, b.Removed.size(), inserted);
        ASSERT_EQ(applied(first, MergedChanges(a, b, last), last), last) << "trial " << trial;
    }
}

TEST(EditChange, TheBufferKnowsItsLastFewChanges) {
    RandomEdits random;
    TEditBuffer buffer;
    std::vector<std::u32string> texts{buffer.Chars()}; // texts[r]: the text at revision r
    for (int step = 0; step < 300; ++step) {
        switch (random.Below(4)) {
        case 0:
            buffer.SetChars(random.Chars(10));
            break;
        case 1:
            buffer.DeleteBack();
            break;
        default:
            buffer.Select(random.Below(buffer.Length() + 1), random.Below(buffer.Length() + 1));
            buffer.ReplaceSelection(random.Chars(3));
        }
        texts.resize(buffer.Revision() + 1, buffer.Chars());
        EXPECT_EQ(buffer.ChangeSince(buffer.Revision())->Removed, U"") << "nothing since now";
        for (unsigned long r = 0; r < buffer.Revision(); ++r) {
            const std::optional<TEditChange> change = buffer.ChangeSince(r);
            ASSERT_EQ(change.has_value(), buffer.Revision() - r <= 4) << "step " << step;
            if (change) {
                EXPECT_EQ(applied(texts[r], *change, buffer.Chars()), buffer.Chars());
            }
        }
    }
}
