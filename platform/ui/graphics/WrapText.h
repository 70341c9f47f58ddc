#pragma once
// Breaks a text into lines no wider than a width, as a message box lays out its message.

#include "platform/rtl/String.h"

#include <functional>
#include <vector>

// The lines of Text, each at most MaxWidth wide as Width measures it. A line ends at each line
// break of the text ("\n" or "\r\n") and, where it would grow wider, after the last space before
// that point (the spaces there go), else between two characters: a word longer than a line, or
// text written without spaces such as Japanese. A character wider than MaxWidth on its own takes
// a line of its own. An empty text is one empty line.
std::vector<String> WrapText(const String& Text, int MaxWidth,
                             const std::function<int(const String&)>& Width);
