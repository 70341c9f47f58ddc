#pragma once
// The holidays of a year by the rules, in date order, asking the rules only about the days
// that can be holidays at all (a listing of every year to 9999 stays quick).

#include "components/wzDateEditIsHoliday.h"

#include <bit>

// Visit(Month, Day, Name) for each holiday of Year (1..9999).
template <class F> void ForEachHolidayOfYear(int Year, F&& Visit) {
    String name;
    for (int month = 1; month <= 12; ++month) {
        std::uint32_t days = HolidayCandidateDays(Year, month);
        if (days == 0)
            continue;
        const TDateTime first = EncodeDate(Year, month, 1);
        for (; days != 0; days &= days - 1) {
            const int day = std::countr_zero(days); // [1, 31]
            if (IsHoliday(first + day - 1, name))
                Visit(month, day, name);
        }
    }
}
