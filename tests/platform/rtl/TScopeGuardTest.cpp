/*
 * Checks that TScopeGuard runs its action once when the scope is left, normally or by an
 * exception, and not after Dismiss.
 */
#include "platform/rtl/TScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ScopeGuard, RunsOnEveryExitUnlessDismissed) {
    int runs = 0;
    {
        const TScopeGuard guard([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(
        {
            const TScopeGuard guard([&] { ++runs; });
            throw std::runtime_error("call failed");
        },
        std::runtime_error);
    EXPECT_EQ(runs, 2);
    {
        TScopeGuard guard([&] { ++runs; });
        guard.Dismiss();
    }
    EXPECT_EQ(runs, 2);
}

TEST(ScopeGuard, TheActionsExceptionReachesTheCallerOnlyWhenNoOtherIsUnderWay) {
    // The guard's destructor has to let this exception out, but during another exception's
    // unwinding a second one leaving it would end the program through std::terminate.
    auto failingAction = [] { throw std::logic_error("restore failed"); };
    EXPECT_THROW({ const TScopeGuard guard(failingAction); }, std::logic_error);
    // Left by the call's own exception: that one goes on, the action's is dropped.
    EXPECT_THROW(
        {
            const TScopeGuard guard(failingAction);
            throw std::runtime_error("call failed");
        },
        std::runtime_error);
}

} // namespace
