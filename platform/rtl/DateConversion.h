#pragma once
// Dates read from text: the program's own form "2019年01月04日" and the short forms a Japanese
// user types, "2019/01/04" and "2019-01-04"; month and day may drop their leading zero, the year
// has four digits, and spaces may surround the text but not stand inside it (a space inside is
// an unfilled position of the masked editor). Any other text is refused, and so is a day that
// does not exist.

#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

// Raises EConvertError naming the text when it is no date.
TDateTime StrToDate(const String& S);
// Value is left as it was when the text is no date.
bool TryStrToDate(const String& S, TDateTime& Value);
