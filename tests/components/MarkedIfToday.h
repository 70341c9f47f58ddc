#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <cmath>

// The calendar begins the hint of today's cell with 今日, so a day that a test names carries that
// mark when the suite happens to run on that very day.
inline String MarkedIfToday(TDateTime Day, const String& Hint) {
    return Day == std::trunc(Now()) ? "今日 " + Hint : Hint;
}
