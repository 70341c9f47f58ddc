#pragma once
// The local calendar time of an instant, in the time zone the system is set to: the C library's
// localtime_r on POSIX (LocalTimePosix.cpp), the zone of Windows' own settings there
// (LocalTimeWindows.cpp), which CMake chooses between.

#include <cstdint>
#include <ctime>

// Fills Local (year, month, day, hour, minute, second) for Seconds since 1970-01-01 00:00:00 UTC;
// false where the system cannot express the instant, which lies far outside years 1 to 9999 on
// POSIX and before 1601 on Windows. On false, BeforeRange says which end was passed.
bool LocalCalendarTime(std::int64_t Seconds, std::tm& Local, bool& BeforeRange);
