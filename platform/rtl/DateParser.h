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
// (２０１９／１／４, Ｒ１．５．１), a no-break space for a space, ○ for 〇, and every Unicode
// hyphen and dash for '-'. Blanks may stand around every part (2019 / 1 / 4, 令和 元年) but not
// inside one. Month and day follow the same separator.
//
// After the date may follow, each with blanks before it:
//   its weekday        (水)  （水曜日）  水曜日  水曜  (Wed)  Wednesday: it must be the date's
//   a time of day      00:00  0:00:00  00:00:00.000, or after a T (2019-05-01T00:00:00), as a
//                      spreadsheet writes a date: it must be midnight, since a cell holds a
//                      day and a time would be lost without a word
//
// An era date names the day EraDateToDate gives it: from the era's first day on, years past the
// era's end up to LatestReadEraYear included (平成32年1月1日). Refused: a day that does not
// exist (2019/2/29, 2019/13/1, 平成元年1月7日), a partial date, and anything else. Nothing is
// corrected.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <string_view>

// Value is left as it was when the text is no date.
bool TryParseDate(std::string_view Text, TDateTime& Value);
// The same; when the text is no date, Refusal says why in words for the user, in Japanese and
// without the text itself: 「2019年に2月29日はありません」, 「月は1から12までです」,
// 「日がありません」.
bool TryParseDate(std::string_view Text, TDateTime& Value, String& Refusal);
