#pragma once
// Text from outside (an argument, a field of a file) as a message shows it: control characters
// (line breaks, escapes, C1 controls) and backslashes written as escapes, so that the message
// stays one readable line and sends nothing raw to a terminal.

#include "platform/rtl/String.h"

#include <string_view>

String EscapedText(std::string_view Text);
// The same in single quotes.
String QuotedText(std::string_view Text);
