/*
 * Reads time through an atomic function pointer, where null selects the system clock.
 */
#include "platform/rtl/Clock.h"

#include <atomic>
#include <ctime>

namespace {
std::atomic<TClock> gClock{nullptr};
} // namespace

TClockTime SystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return {static_cast<std::int64_t>(now.tv_sec), static_cast<std::int32_t>(now.tv_nsec)};
}

TClockTime ReadClock() {
    // Loaded once, so the pointer tested is the one called.
    const TClock clock = gClock.load();
    return clock != nullptr ? clock() : SystemClock();
}

TClock SetClock(TClock Clock) {
    return gClock.exchange(Clock);
}
