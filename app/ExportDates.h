#pragma once
// wz-date-entry --export: the kept file's dates written for tools that read ISO dates, without
// a window. The kept file is only read, never repaired: a file with a line that is no row of
// dates is refused, since an export that left rows out would look whole to a script.

#include "platform/rtl/String.h"

// Writes KeptFile's dates to Out (- for standard output) as the kept file's text with ISO
// dates. Returns the exit status: 0, or 1 after one line on stderr saying why.
int ExportDates(const String& KeptFile, const String& Out);
