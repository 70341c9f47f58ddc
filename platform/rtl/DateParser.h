#pragma once
// Dates as people in Japan write them, read into a date value. The text is one whole date in
// one of these forms:
//
//   Western        2019年1月4日   2019/1/4   2019-01-04   2019.1.4   20190104
//   era            令和元年5月1日   令和1年5月1日   平成31年4月30日   ㍻31年4月30日
//   era letter     R1.5.1   H31/4/30   S64.01.07   r1.5.1   H31年4月30日
//
// A Western year has four digits; an era year is 元 or one to four digits; month and day have
// one or two. A number may be written in kanji (令和元年五月一日, 平成三十一年, 二〇一九年), each
// number all in one kind of digit. Full-width characters stand for their ASCII ones anywhere
// (２０１９／１／４, Ｒ１．５．１), and blanks may stand around every part (2019 / 1 / 4, 令和
// 元年) but not inside one. Month and day follow the same separator.
//
// An era date names the day EraDateToDate gives it: from the era's first day on, years past the
// era's end included (平成32年1月1日). Refused: a day that does not exist (2019/2/29, 2019/13/1,
// 平成元年1月7日), a partial date, and anything else. Nothing is corrected.

#include "platform/rtl/TDateTime.h"

#include <string_view>

// Value is left as it was when the text is no date.
bool TryParseDate(std::string_view Text, TDateTime& Value);
