#pragma once
// The office's days off as a file of tab-separated lines (UTF-8, or Shift_JIS; CRLF or LF):
//
//   2027-01-04<TAB>仕事始め休業          one day, its name optional
//   2026-12-29<TAB>2027-01-03<TAB>年末年始  a run of days, first and last included
//   毎週水曜日<TAB>定休日               every week's Wednesday (also 水曜日, wednesday, wed)
//   # a comment                        and blank lines are skipped
//
// A date is in any form the date parser reads (2027-01-04, 2027/1/4, 令和9年1月4日). A day
// without a name is called DefaultDayOffName (TDaysOff.h).

#include "components/holidays/TDaysOff.h"

#include <string_view>

// Raises EDayFileError, naming the line, for a field that is no date or weekday, a day that
// does not exist, a run that ends before it starts, more fields than a line takes, and bytes
// that are neither encoding.
TDaysOff ReadDaysOff(std::string_view Bytes);
