#include "platform/rtl/LocalTime.h"

#include <windows.h>

namespace {

// A FILETIME counts 100 ns since 1601-01-01 UTC; SYSTEMTIME ends with the year 30827.
constexpr std::int64_t secondsFrom1601To1970 = 11644473600;
constexpr std::int64_t ticksPerSecond = 10000000;
constexpr std::int64_t lastSecond = 0x7FFFFFFFFFFFFFFF / ticksPerSecond - secondsFrom1601To1970;

} // namespace

bool LocalCalendarTime(std::int64_t Seconds, std::tm& Local, bool& BeforeRange) {
    BeforeRange = Seconds < -secondsFrom1601To1970;
    if (BeforeRange || Seconds > lastSecond)
        return false;
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(Seconds + secondsFrom1601To1970) * ticksPerSecond;
    const FILETIME fileTime{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME utc{}, local{};
    // The zone the system is set to (nullptr), with the rules of daylight saving time it has.
    if (!FileTimeToSystemTime(&fileTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return false;
    Local = {};
    Local.tm_year = local.wYear - 1900;
    Local.tm_mon = local.wMonth - 1;
    Local.tm_mday = local.wDay;
    Local.tm_hour = local.wHour;
    Local.tm_min = local.wMinute;
    Local.tm_sec = local.wSecond;
    Local.tm_wday = local.wDayOfWeek;
    return true;
}
