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

TEST(MainFormSoak, AnswersTheQuestionsOfTheProgram) {
    // Seed 13 presses Alt+F4 with a date partly typed: the close prompt waits for an answer.
    const TSoakResult result = RunMainFormSoak(13, 2000);
    EXPECT_EQ(result.Problem, "");
    EXPECT_EQ(result.Steps, 2000);
    EXPECT_GT(result.Answers, 0);
}

TEST(MainFormSoak, ARunEndsAtItsDeadline) {
    const TSoakResult result = RunMainFormSoak(
        1, 100000000, std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
    EXPECT_EQ(result.Problem, "");
    EXPECT_LT(result.Steps, 100000000);
}
