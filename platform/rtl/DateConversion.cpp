#include "platform/rtl/DateConversion.h"

#include "platform/rtl/Exception.h"

#include <string_view>

namespace {

// The separators after the year, the month and the day of one accepted form.
struct TDateForm {
    std::string_view AfterYear, AfterMonth, AfterDay;
};
constexpr TDateForm dateForms[] = {{"年", "月", "日"}, {"/", "/", ""}, {"-", "-", ""}};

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

// Reads MinDigits to MaxDigits ASCII digits from the front of Text.
bool readNumber(std::string_view& text, std::size_t minDigits, std::size_t maxDigits, int& value) {
    std::size_t n = 0;
    value = 0;
    while (n < text.size() && n < maxDigits && text[n] >= '0' && text[n] <= '9')
        value = value * 10 + (text[n++] - '0');
    if (n < minDigits)
        return false;
    text.remove_prefix(n);
    return true;
}

bool readLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal))
        return false;
    text.remove_prefix(literal.size());
    return true;
}

bool readDate(std::string_view text, const TDateForm& form, TDateTime& value) {
    int year = 0, month = 0, day = 0; // [0, 9999], [0, 99], [0, 99] until encoded
    return readNumber(text, 4, 4, year) && readLiteral(text, form.AfterYear) &&
           readNumber(text, 1, 2, month) && readLiteral(text, form.AfterMonth) &&
           readNumber(text, 1, 2, day) && readLiteral(text, form.AfterDay) && text.empty() &&
           TryEncodeDate(year, month, day, value);
}

} // namespace

bool TryStrToDate(const String& S, TDateTime& Value) {
    std::string_view text = trimmed(S);
    for (const TDateForm& form : dateForms)
        if (readDate(text, form, Value))
            return true;
    return false;
}

TDateTime StrToDate(const String& S) {
    TDateTime value = 0;
    if (!TryStrToDate(S, value))
        throw EConvertError("'" + S + "' is not a valid date");
    return value;
}
