/*
 * Hands a field to the date parser and looks at its shape only when that fails, to choose which of
 * two errors to raise.
 */
#include "components/holidays/DateField.h"

#include "components/holidays/EDayFileError.h"
#include "platform/rtl/DateParser.h"
#include "platform/rtl/QuotedText.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSeparator(char c) {
    return c == '-' || c == '/' || c == '.';
}

} // namespace

bool LooksLikeNumericDate(std::string_view Text) {
    int numbers = 0;
    // Each round takes a run of digits and the separator after it: "2027-02-30" counts three
    // numbers, while "2027-02-" fails because a separator ends it. Neither the length of a number
    // nor mixed separators matter, so "1/2-3" passes too.
    for (std::size_t i = 0; i < Text.size();) {
        if (!isDigit(Text[i]))
            return false;
        while (i < Text.size() && isDigit(Text[i]))
            ++i;
        ++numbers;
        if (i == Text.size())
            break;
        if (!isSeparator(Text[i]) || ++i == Text.size())
            return false;
    }
    return numbers == 3;
}

TDateTime ReadDateField(std::string_view Text, int Line) {
    TDateTime date = 0;
    if (TryParseDate(Text, date))
        return date;
    const String shown = ShortenedText(Text);
    if (LooksLikeNumericDate(Text))
        throw EDayFileError(Line, "'" + shown + "' is not a day that exists",
                            "「" + shown + "」という日はありません");
    throw EDayFileError(Line, "'" + shown + "' is not a date",
                        "「" + shown + "」は日付ではありません");
}
