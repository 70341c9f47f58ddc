#pragma once
// Text from outside (an argument, a field of a file) as a message shows it: control characters
// (line breaks, escapes, C1 controls) and backslashes written as escapes, so that the message
// stays one readable line and sends nothing raw to a terminal.

#include "platform/rtl/String.h"

#include <string_view>

String EscapedText(std::string_view Text);
// The same in single quotes.
String QuotedText(std::string_view Text);

// Text as EscapedText shows it, cut to MaxLength code points (an ellipsis the last of them)
// when longer: for a message that must stay a line of sensible length. MaxLength >= 2.
String ShortenedText(std::string_view Text, std::size_t MaxLength = 80);
// The same in single quotes.
String ShortQuotedText(std::string_view Text, std::size_t MaxLength = 80);
