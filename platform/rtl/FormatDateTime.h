#pragma once
// Date values as text, by a format of letter runs; letters match in either case.
//
//   y, yy        year in two digits          yyy, yyyy  year in four digits
//   m            month without leading zero  mm         month in two digits
//   mmm, mmmm    month name ("1月")
//   d            day without leading zero    dd         day in two digits
//   ddd          weekday ("日")              dddd       weekday ("日曜日")
//   ddddd        short date (yyyy/mm/dd)     dddddd     long date (yyyy年m月d日)
//   h, hh        hour, n, nn minute, s, ss second, z millisecond, zzz in three digits
//   m, mm        right after an h or hh: minute rather than month
//   am/pm, a/p   12-hour clock; the letters are copied in the case written
//   t, tt        short (h:nn) and long (h:nn:ss) time
//   c            short date, then the long time unless it is midnight
//   "..." '...'  copied as written
// Every other character is copied as it stands, UTF-8 text such as 年 included. An empty
// format is "c". Raises EConvertError for a value outside years 1..9999.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <string_view>

String FormatDateTime(std::string_view Format, TDateTime DateTime);

// The weekday's short name as "ddd" writes it ("日"); DayOfWeek 1 = Sunday ... 7 = Saturday.
String ShortDayName(int DayOfWeek);
