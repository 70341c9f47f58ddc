#pragma once
// Japanese national holidays from 1948 on: the named holidays with their moves between fixed
// days and Mondays, the equinox days, the one-off ceremonial days, and the substitute
// ("振替休日") and citizens' ("国民の休日") days off that follow from them.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <cstdint>

// True when the day of ADate (its time of day is ignored) is a holiday of any kind; AName is
// then the holiday's name, and empty otherwise. Never raises: a value outside years 1..9999
// (NaN included) is no holiday. Keeps no state; safe to call from any thread.
bool IsHoliday(TDateTime ADate, String& AName);

// The days of a month that can be holidays of any kind in that year: bit d for day d (bits 1 to
// 31). IsHoliday is false on every day whose bit is clear, so a listing asks it about these days
// only. 0 for a month outside years 1..9999. Keeps no state, like IsHoliday.
std::uint32_t HolidayCandidateDays(int Year, int Month);
