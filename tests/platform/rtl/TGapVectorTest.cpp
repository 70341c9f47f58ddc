/*
 * Checks TGapVector, a sequence that is changed in the middle through Insert and Erase and read by
 * index. The first test makes changes at the start, middle and end, so that the gap has to move
 * both ways, and then one larger than the gap. The second makes the same random changes to a
 * std::vector and compares after each step.
 */
#include "platform/rtl/TGapVector.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

std::vector<int> contents(const TGapVector<int>& Items) {
    std::vector<int> result;
    for (std::size_t i = 0; i < Items.Size(); ++i)
        result.push_back(Items[i]);
    return result;
}

TEST(GapVector, InsertsAndErasesWhereverTheLastChangeWas) {
    TGapVector<int> items(3, 7);
    // The arguments are position, count and value: two ones go in before index 1.
    items.Insert(1, 2, 1);
    EXPECT_EQ(contents(items), (std::vector<int>{7, 1, 1, 7, 7}));
    items.Insert(5, 1, 9); // at the end, far from the gap
    items.Insert(0, 1, 8); // at the start, the other side of it
    EXPECT_EQ(contents(items), (std::vector<int>{8, 7, 1, 1, 7, 7, 9}));
    items[3] = 2;
    // Takes out 1, 2 and 7 from indexes 2 to 4, so the value written through the index goes too.
    items.Erase(2, 3);
    EXPECT_EQ(contents(items), (std::vector<int>{8, 7, 7, 9}));
    items.Erase(0, 4);
    EXPECT_EQ(items.Size(), 0u);
    items.Insert(0, 200, 5); // more than the gap holds
    EXPECT_EQ(contents(items), std::vector<int>(200, 5));
}

// Random changes against a plain vector: what the gap hides never shows.
TEST(GapVector, ReadsAsAPlainVectorAfterAnyChanges) {
    // The fixed seed repeats the same changes on each run, so a failing step can be found again.
    std::mt19937 random(42);
    TGapVector<int> items;
    std::vector<int> expected;
    for (int step = 0; step < 2000; ++step) {
        const std::size_t size = expected.size();
        const std::size_t at = random() % (size + 1);
        // At the end there is nothing to erase, so that position always inserts. The count may be
        // 0, which must change nothing.
        if (random() % 3 != 0 || size == at) {
            const std::size_t count = random() % 4;
            items.Insert(at, count, step);
            expected.insert(expected.begin() + static_cast<long>(at), count, step);
        } else {
            // At least one and at most three, but no more than stand behind the position.
            const std::size_t count = 1 + random() % std::min<std::size_t>(3, size - at);
            items.Erase(at, count);
            expected.erase(expected.begin() + static_cast<long>(at),
                           expected.begin() + static_cast<long>(at + count));
        }
        if (!expected.empty()) {
            const std::size_t written = random() % expected.size();
            // Negative, to tell a written value from the inserted ones.
            items[written] = -step;
            expected[written] = -step;
        }
        ASSERT_EQ(contents(items), expected) << "after step " << step;
    }
}

} // namespace
