#pragma once
// Date values: a double whose whole part counts days since 1899-12-30 (value 0, a Saturday) and
// whose fraction is the time of day. Proleptic Gregorian calendar for years 1 to 9999.
//
// NOTE: as on the platform this mirrors, the whole part is the value truncated towards zero and
// the time is the magnitude of the fraction: -1.25 is 1899-12-29 06:00, not 1899-12-28 18:00.
//
// Every routine that takes a date value accepts those of 0001-01-01 to 9999-12-31 (any time of
// day) and raises EConvertError for any other, NaN and infinities included.

#include <chrono>
#include <cstdint>

using TDateTime = double;

// 0001-01-01 00:00 and the last representable moment of 9999-12-31.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958465.99999999;

// The day 1899-12-30 counted from the system clock's epoch (1970-01-01).
constexpr std::chrono::days DateDelta{-25569};

// Raises EConvertError with a readable message for a day that does not exist: year outside
// 1..9999, month outside 1..12, day 0 or past the month's end.
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& ADate);
void DecodeDate(TDateTime ADate, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);
bool TryDecodeDate(TDateTime ADate, std::uint16_t& Year, std::uint16_t& Month, std::uint16_t& Day);

// Raises EConvertError for an hour outside 0..23, minutes or seconds outside 0..59 or
// milliseconds outside 0..999.
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
// The time of day rounded to the millisecond; a fraction that rounds up to a whole day gives
// 23:59:59.999, so the time never moves the date.
void DecodeTime(TDateTime ADate, std::uint16_t& Hour, std::uint16_t& Min, std::uint16_t& Sec,
                std::uint16_t& MSec);

// 1 = Sunday, 2 = Monday, ... 7 = Saturday.
int DayOfWeek(TDateTime ADate);

bool IsLeapYear(int Year);
// Days of a month of years 1..9999; raises EConvertError for another year or month.
int DaysInAMonth(int Year, int Month);

// The local date and time as the rtl's clock reads it (Clock.h), to the millisecond, and the
// local date at midnight. NOTE: a clock past the last moment the values express, 9999-12-31
// 23:59:59.999 local time, reads as that moment (and one before 0001-01-01 as its first): the
// date stays one that every routine here takes.
TDateTime Now();
TDateTime Date();

// True for a value whose date lies in years 1..9999. The whole part is truncated towards zero,
// so -693593.5 is still 0001-01-01.
constexpr bool IsValidDateValue(TDateTime ADate) {
    return ADate > MinDateTime - 1 && ADate < 2958466.0; // false for NaN
}

// The calendar day of a date value and back, for arithmetic on <chrono> types. DateToSysDays
// raises EConvertError for a value outside years 1..9999.
std::chrono::sys_days DateToSysDays(TDateTime ADate);
constexpr TDateTime SysDaysToDate(std::chrono::sys_days ADay) {
    return static_cast<TDateTime>((ADay.time_since_epoch() - DateDelta).count());
}
