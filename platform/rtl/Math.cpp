/*
 * Rounds towards minus infinity, so -1.5 gives -2, and checks the range before the cast to int.
 */
#include "platform/rtl/Math.h"

#include "platform/rtl/Exception.h"

#include <climits>
#include <cmath>
#include <cstdio>

int Floor(long double X) {
    const long double result = std::floor(X);
    // Testing the rounded value rather than X lets 2147483647.5 pass as 2147483647.
    if (!(result >= INT_MIN && result <= INT_MAX)) { // also catches NaN
        char text[64];
        std::snprintf(text, sizeof text, "%Lg", X);
        throw EInvalidOp(String("Floor of ") + text + " does not fit in an integer");
    }
    return static_cast<int>(result);
}
