#pragma once
// The text of a file of days as people write one: UTF-8, or Shift_JIS as Windows and the
// government's list write it, told apart by the bytes; a byte order mark skipped; CRLF or LF.

#include "platform/rtl/String.h"

#include <algorithm>
#include <string_view>

// The text in UTF-8. Raises EDayFileError (with the line where it stops being either) for bytes
// that are neither encoding.
String DayFileText(std::string_view Bytes);

// Visit(Line, Number) for each line of Text, without its line end; Number from 1.
template <class F> void ForEachLine(std::string_view Text, F&& Visit) {
    for (int number = 1; !Text.empty(); ++number) {
        const std::size_t end = std::min(Text.find('\n'), Text.size());
        std::string_view line = Text.substr(0, end);
        Text.remove_prefix(std::min(end + 1, Text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        Visit(line, number);
    }
}
