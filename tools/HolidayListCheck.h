#pragma once
// A published list of holidays against the rules, over every year from the year of its first
// date to that of its last: each day that is a holiday on one side only. Names are not
// compared: the list writes 休日 for substitute, citizens' and one-off days off, and forms of
// its own for some names (体育の日（スポーツの日）).

#include "components/holidays/HolidayListFile.h"

#include <vector>

struct THolidayDifference {
    TDateTime Date;
    String Name; // the list's name, or the rules' for a day the list lacks
    int Line;    // of the list; 0 for a holiday of the rules that the list lacks
};

// In date order.
std::vector<THolidayDifference> CompareWithRules(const std::vector<TListedHoliday>& List);

// "2019/10/14 体育の日: missing from the list", or
// "2019/10/15 体育の日: not a holiday by the rules (line 23)".
String DifferenceText(const THolidayDifference& Difference);
