#pragma once
// A date written in a field of a file of days, in any form the date parser reads (2027-01-04,
// 2027/1/4, 令和9年1月4日).

#include "platform/rtl/TDateTime.h"

#include <string_view>

// True when Text is written as a date is, three numbers with "-", "/" or "." between them,
// whether or not that day exists.
bool LooksLikeNumericDate(std::string_view Text);

// The date of Text; raises EDayFileError for Line, telling a day that does not exist
// (2027-02-30) from text that is no date at all.
TDateTime ReadDateField(std::string_view Text, int Line);
