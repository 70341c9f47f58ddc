#pragma once
// The government's published list of holidays (syukujitsu.csv): the header line
// "国民の祝日・休日月日,国民の祝日・休日名称", then one day a line, "1955/1/1,元日", in Shift_JIS
// with CRLF line ends, from 1955 to the year after its publication. Substitute, citizens' and
// one-off days off are named just 休日 (or 休日（祝日扱い）) there, and some names in forms of its
// own.

#include "components/holidays/EDayFileError.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <string_view>
#include <vector>

constexpr std::string_view HolidayListHeader = "国民の祝日・休日月日,国民の祝日・休日名称";

// "2019/5/1", as the list writes a date.
String HolidayListDate(TDateTime ADate);

struct TListedHoliday {
    TDateTime Date;
    String Name;
    int Line; // from 1
};

// Reads a list in that layout, in Shift_JIS or UTF-8 (DayFileText.h), with CRLF or LF line
// ends. A first line without a digit is the header; blank lines are skipped; the date may be in
// any form the date parser reads, the name is the rest of the line after the first comma.
// Raises EDayFileError for bytes that are neither encoding, a line without a comma or with no
// date before it, a date listed twice, and a list without a date.
std::vector<TListedHoliday> ReadHolidayList(std::string_view Bytes);
