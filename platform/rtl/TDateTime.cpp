/*
 * Converts date values, held as doubles, to and from calendar dates and times of day, and reads
 * the current local moment. Calendar work is left to <chrono>, with DateToSysDays and
 * SysDaysToDate as the bridge between the two day counts. Inputs are range-checked before any
 * narrowing conversion, and the Try forms report failure where their partners raise EConvertError.
 * Now passes a clock reading through EncodeDate and EncodeTime after bringing it into their
 * ranges, and Date drops the time from Now.
 */
#include "platform/rtl/TDateTime.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/LocalTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace std::chrono;

namespace {

constexpr double msecsPerDay = 86400000.0;

// Whole days of 0001-01-01 and 9999-12-31 as date values.
constexpr int firstDay = -693593;
constexpr int lastDay = 2958465;
// 9999-12-31 23:59:59.999, the last millisecond the values express.
constexpr TDateTime lastMoment = lastDay + (msecsPerDay - 1) / msecsPerDay;

// These checks tie the day numbers above to DateDelta and to the limits in the header: changing
// one without the others stops the build.
static_assert(SysDaysToDate(sys_days{year{1} / January / 1}) == firstDay);
static_assert(SysDaysToDate(sys_days{year{9999} / December / 31}) == lastDay);
static_assert(MinDateTime == firstDay && IsValidDateValue(lastDay + 0.999) &&
              !IsValidDateValue(lastDay + 1.0) && !IsValidDateValue(firstDay - 1.0));

String invalidValueMessage(TDateTime ADate) {
    if (std::isnan(ADate))
        return "Invalid date value: not a number";
    char text[64];
    // Seventeen significant digits tell any two doubles apart, so a value just past a limit is not
    // printed as the limit itself.
    std::snprintf(text, sizeof text, "%.17g", ADate);
    return String("Invalid date value ") + text + ": outside years 1 to 9999";
}

} // namespace

sys_days DateToSysDays(TDateTime ADate) {
    // The check must precede the cast, since converting a NaN or a double beyond int's range to
    // int is undefined.
    if (!IsValidDateValue(ADate))
        throw EConvertError(invalidValueMessage(ADate));
    // The cast drops the time towards zero, so -1.25 gives day -1, 1899-12-29. DateDelta then
    // moves the origin: value 25569 becomes day 0, 1970-01-01.
    return sys_days{days{static_cast<int>(ADate)}} + DateDelta;
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& ADate) {
    // <chrono> keeps months and days in small unsigned types that do not preserve negative or
    // large numbers, so these are refused before they are converted.
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > 31)
        return false;
    const year_month_day ymd{year{Year}, month{static_cast<unsigned>(Month)},
                             day{static_cast<unsigned>(Day)}};
    // Catches days the month lacks, such as 30 February. ADate is written only after this.
    if (!ymd.ok())
        return false;
    ADate = SysDaysToDate(sys_days{ymd});
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime result = 0;
    if (TryEncodeDate(Year, Month, Day, result))
        return result;
    String message =
        "Invalid date " + IntToStr(Year) + "-" + IntToStr(Month) + "-" + IntToStr(Day) + ": ";
    // Tests in the same order as TryEncodeDate. By the last branch the year and the month are
    // known to be valid, so DaysInAMonth cannot raise an error of its own.
    if (Year < 1 || Year > 9999)
        message += "the year must lie in 1 to 9999";
    else if (Month < 1 || Month > 12)
        message += "the month must lie in 1 to 12";
    else
        message += "the month has days 1 to " + IntToStr(DaysInAMonth(Year, Month));
    throw EConvertError(message);
}

bool TryDecodeDate(TDateTime ADate, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    // Because of this test DateToSysDays cannot throw below, and on failure the three results stay
    // untouched.
    if (!IsValidDateValue(ADate))
        return false;
    const year_month_day ymd{DateToSysDays(ADate)};
    Year = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));        // [1, 9999]
    Month = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())); // [1, 12]
    Day = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));     // [1, 31]
    return true;
}

void DecodeDate(TDateTime ADate, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day) {
    if (!TryDecodeDate(ADate, Year, Month, Day))
        throw EConvertError(invalidValueMessage(ADate));
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
    if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 ||
        MSec > 999)
        throw EConvertError("Invalid time " + IntToStr(Hour) + ":" + IntToStr(Min) + ":" +
                            IntToStr(Sec) + "." + IntToStr(MSec) +
                            ": hours 0 to 23, minutes and seconds 0 to 59, milliseconds 0 to 999");
    // The sum is at most 86399999, which fits an int, and the double divisor keeps the fraction:
    // 06:00 is 21600000 / 86400000 = 0.25.
    return (((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / msecsPerDay;
}

void DecodeTime(TDateTime ADate, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec) {
    if (!IsValidDateValue(ADate))
        throw EConvertError(invalidValueMessage(ADate));
    // The magnitude is taken because the time runs forward on negative values too: -1.25 gives
    // 0.25, which is 06:00.
    const double fraction = std::fabs(ADate - std::trunc(ADate));
    // Most milliseconds have no exact binary fraction, so truncating could come out one too low;
    // rounding recovers the encoded one.
    auto msecs = static_cast<long>(std::lround(fraction * msecsPerDay)); // [0, 86400000]
    if (msecs >= 86400000L)
        msecs = 86400000L - 1;
    MSec = static_cast<std::uint16_t>(msecs % 1000);
    Sec = static_cast<std::uint16_t>(msecs / 1000 % 60);
    Min = static_cast<std::uint16_t>(msecs / 60000 % 60);
    Hour = static_cast<std::uint16_t>(msecs / 3600000);
}

int DayOfWeek(TDateTime ADate) {
    // c_encoding counts from Sunday as 0. Value 0, a Saturday, gives 6 + 1 = 7.
    return static_cast<int>(weekday{DateToSysDays(ADate)}.c_encoding()) + 1;
}

bool IsLeapYear(int Year) {
    return year{Year}.is_leap();
}

int DaysInAMonth(int Year, int Month) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12)
        throw EConvertError("Invalid month " + IntToStr(Year) + "-" + IntToStr(Month) +
                            ": the year must lie in 1 to 9999 and the month in 1 to 12");
    const year_month_day_last last{year{Year}, month_day_last{month{static_cast<unsigned>(Month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

namespace {

// The local date and time of a clock reading, held inside years 1 to 9999 as Now holds it.
TDateTime localDateTime(const TClockTime& Time) {
    std::tm local{};
    bool before = false;
    const bool converted = LocalCalendarTime(Time.Seconds, local, before);
    // A failed conversion gets year 0 or 10000, just outside the range, so the two tests below
    // also settle that case. They must run before EncodeDate, which would throw for such years.
    const long long year = converted ? local.tm_year + 1900LL : (before ? 0 : 10000);
    if (year > 9999)
        return lastMoment;
    if (year < 1)
        return MinDateTime;
    const TDateTime date = EncodeDate(static_cast<int>(year), local.tm_mon + 1, local.tm_mday);
    // tm_sec may be 60 during a leap second; the time of day stays below one day.
    const int sec = local.tm_sec > 59 ? 59 : local.tm_sec;
    // The clamp keeps EncodeTime from throwing on a nanosecond count outside one second.
    const int msec = std::clamp(Time.Nanoseconds, 0, 999999999) / 1000000; // [0, 999]
    const TDateTime time = EncodeTime(local.tm_hour, local.tm_min, sec, msec);
    // Before 1899-12-30 the time is the magnitude of the fraction (see TDateTime.h).
    return date < 0 ? date - time : date + time;
}

} // namespace

TDateTime Now() {
    return localDateTime(ReadClock());
}

TDateTime Date() {
    // Truncation, not floor, keeps the day of a negative value: -1.25 becomes -1, where floor
    // would give -2, the day before.
    return std::trunc(Now());
}
