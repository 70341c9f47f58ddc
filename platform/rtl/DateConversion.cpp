/*
 * Trims blanks, refuses a blank inside the text and leaves the rest to TryParseDate. StrToDate
 * raises on what TryStrToDate refuses, and StrToDateRefusal repeats the same checks to give the
 * reason.
 */
#include "platform/rtl/DateConversion.h"

#include "platform/rtl/DateParser.h"
#include "platform/rtl/Exception.h"

#include <string_view>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

bool TryStrToDate(const String& S, TDateTime& Value) {
    const std::string_view text = trimmed(S);
    // Tested before parsing, because the parser skips blanks between parts and would read
    // "2019年01月1 日" as a whole date.
    return text.find_first_of(" \t") == text.npos && TryParseDate(text, Value);
}

String StrToDateRefusal(const String& S) {
    const std::string_view text = trimmed(S);
    if (!text.empty() && text.find_first_of(" \t") != text.npos)
        return "日付を最後まで入力してください";
    TDateTime value = 0;
    String refusal;
    return TryParseDate(text, value, refusal) ? String() : refusal;
}

TDateTime StrToDate(const String& S) {
    TDateTime value = 0;
    if (!TryStrToDate(S, value))
        throw EConvertError("'" + S + "' is not a valid date");
    return value;
}
