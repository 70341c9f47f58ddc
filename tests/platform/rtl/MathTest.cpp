/*
 * Checks that Floor rounds down rather than towards zero, and raises EInvalidOp for NaN, infinity
 * and results outside a 32-bit int.
 */
#include "platform/rtl/Math.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Math, FloorRoundsTowardsMinusInfinity) {
    EXPECT_EQ(Floor(21.593506L), 21);
    EXPECT_EQ(Floor(-0.25L), -1);
    EXPECT_EQ(Floor(-1.0L), -1);
    EXPECT_EQ(Floor(-494.75L), -495);
    EXPECT_EQ(Floor(0.0L), 0);
    // The limit applies to the result: 2147483647.5 floors to the largest int and still fits.
    EXPECT_EQ(Floor(2147483647.5L), 2147483647);
    EXPECT_EQ(Floor(-2147483648.0L), -2147483647 - 1);
    EXPECT_THROW(Floor(2147483648.0L), EInvalidOp);
    EXPECT_THROW(Floor(-2147483648.5L), EInvalidOp);
    EXPECT_THROW(Floor(std::nanl("")), EInvalidOp);
    EXPECT_THROW(Floor(HUGE_VALL), EInvalidOp);
}
