#include "platform/rtl/LocalTime.h"

bool LocalCalendarTime(std::int64_t Seconds, std::tm& Local, bool& BeforeRange) {
    static_assert(sizeof(std::time_t) >= sizeof(Seconds), "a 64-bit time_t");
    const std::time_t seconds = Seconds;
    BeforeRange = Seconds < 0;
    // localtime_r fails only where the year no longer fits its int.
    return localtime_r(&seconds, &Local) != nullptr;
}
