#pragma once
// The clock the rtl reads the date and time from: the system's real-time clock, or one that a
// test puts in its place. A reading counts seconds and nanoseconds apart, as clock_gettime does,
// so that it holds every instant of years 1 to 9999 (nanoseconds alone, in 64 bits, end in 2262).

#include <cstdint>

struct TClockTime {
    std::int64_t Seconds = 0;     // since 1970-01-01 00:00:00 UTC, leap seconds not counted
    std::int32_t Nanoseconds = 0; // [0, 999999999], also for an instant before 1970
};

using TClock = TClockTime (*)();

// The system's real-time clock (CLOCK_REALTIME).
TClockTime SystemClock();

// The clock's reading now: the system's, unless SetClock put another in its place.
TClockTime ReadClock();
// Puts Clock in the system's place (nullptr: the system's again); returns the one it replaces.
TClock SetClock(TClock Clock);
