// A short soak of the main form in the normal test run (and so under the sanitizers too); the
// long one is the soak-main-form program, run by ./dev soak.
#include "tests/soak/MainFormSoak.h"

#include <gtest/gtest.h>

TEST(MainFormSoak, ShortRunsKeepTheFormWhole) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const TSoakResult result = RunMainFormSoak(seed, 1000);
        EXPECT_EQ(result.Problem, "");
        EXPECT_EQ(result.Steps, 1000);
        EXPECT_GT(result.Picks, 0) << "the runs reach the popup calendar and pick days";
    }
}
