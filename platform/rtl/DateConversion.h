#pragma once
// The text of a masked date editor read as a date: any form the date parser reads (DateParser.h),
// "2019年01月04日" the program's own, with blanks around the text but none inside it. A blank
// inside is a position of the mask not yet filled: "2019年01月1 日" is a date still being typed,
// not the first of the month. Any other text is refused, and so is a day that does not exist.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

// Raises EConvertError naming the text when it is no date.
TDateTime StrToDate(const String& S);
// Value is left as it was when the text is no date.
bool TryStrToDate(const String& S, TDateTime& Value);
// Why S is no date, in words for the user (DateParser.h), empty when it is one: 「日付を最後まで
// 入力してください」 for one still being typed, 「2019年に2月29日はありません」 for a day that
// does not exist.
String StrToDateRefusal(const String& S);
