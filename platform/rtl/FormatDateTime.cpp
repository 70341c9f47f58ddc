#include "platform/rtl/FormatDateTime.h"

#include <cstdint>

namespace {

struct DateTimeParts {
    int Year, Month, Day, WeekDay; // WeekDay: 1 = Sunday
    int Hour, Min, Sec, MSec;
};

const char* const shortDayNames[7] = {"日", "月", "火", "水", "木", "金", "土"};
const char* const longDayNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                     "木曜日", "金曜日", "土曜日"};

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (upper(text[i]) != upper(prefix[i]))
            return false;
    return true;
}

// Pads with zeros on the left but never cuts: 7 at width 2 gives "07", and 12 at width 1 stays
// "12".
void appendNumber(String& out, int value, int width) {
    String digits = IntToStr(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// A 12-hour clock is used when an am/pm or a/p marker follows the hour anywhere in the format.
bool hasAmPmAfter(std::string_view rest) {
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (startsWithNoCase(rest.substr(i), "am/pm") || startsWithNoCase(rest.substr(i), "a/p"))
            return true;
    return false;
}

void appendFormatted(String& out, std::string_view format, const DateTimeParts& parts);

// Y, M and D: the year, the month and the day, or the day's name and the two date formats.
void appendDatePart(String& out, char token, std::size_t count, const DateTimeParts& parts) {
    switch (token) {
    case 'Y':
        if (count <= 2)
            appendNumber(out, parts.Year % 100, 2);
        else
            appendNumber(out, parts.Year, 4);
        break;
    case 'M':
        if (count <= 2)
            appendNumber(out, parts.Month, static_cast<int>(count));
        else
            out += IntToStr(parts.Month) + "月";
        break;
    default: // 'D'
        if (count <= 2)
            appendNumber(out, parts.Day, static_cast<int>(count));
        else if (count == 3)
            out += shortDayNames[parts.WeekDay - 1];
        else if (count == 4)
            out += longDayNames[parts.WeekDay - 1];
        else if (count == 5)
            appendFormatted(out, "yyyy/mm/dd", parts);
        else
            appendFormatted(out, "yyyy'年'm'月'd'日'", parts);
        break;
    }
}

// H, N, S and Z: the hour (on a 12-hour clock when an am/pm marker lies in after), the minute,
// the second and the millisecond.
void appendTimePart(String& out, char token, std::size_t count, std::string_view after,
                    const DateTimeParts& parts) {
    switch (token) {
    case 'H': {
        int hour = parts.Hour;
        if (hasAmPmAfter(after)) {
            hour %= 12;
            if (hour == 0)
                hour = 12;
        }
        appendNumber(out, hour, count >= 2 ? 2 : 1);
        break;
    }
    case 'N':
        appendNumber(out, parts.Min, count >= 2 ? 2 : 1);
        break;
    case 'S':
        appendNumber(out, parts.Sec, count >= 2 ? 2 : 1);
        break;
    default: // 'Z'
        appendNumber(out, parts.MSec, count >= 3 ? 3 : 1);
        break;
    }
}

// The am/pm or a/p marker that rest starts with, in the case it is written in; other A's as
// they are. Returns the characters of rest it took.
std::size_t appendAmPm(String& out, std::string_view rest, std::size_t count, bool pm) {
    if (startsWithNoCase(rest, "am/pm")) {
        out += rest.substr(pm ? 3 : 0, 2);
        return 5;
    }
    if (startsWithNoCase(rest, "a/p")) {
        out += rest.substr(pm ? 2 : 0, 1);
        return 3;
    }
    out += rest.substr(0, count);
    return count;
}

// The text between the quote rest starts with and the next one like it, which an unclosed
// quote does not have. Returns the characters of rest it took.
std::size_t appendQuoted(String& out, std::string_view rest) {
    const std::size_t close = rest.find(rest[0], 1);
    const std::size_t end = close == std::string_view::npos ? rest.size() : close;
    out += rest.substr(1, end - 1);
    return close == std::string_view::npos ? end : end + 1;
}

void appendFormatted(String& out, std::string_view format, const DateTimeParts& parts) {
    char lastToken = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        char token = upper(format[pos]);
        std::size_t count = 1;
        if (token >= 'A' && token <= 'Z') {
            while (pos + count < format.size() && upper(format[pos + count]) == token)
                ++count;
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        switch (token) {
        case 'Y':
        case 'M':
        case 'D':
            appendDatePart(out, token, count, parts);
            break;
        case 'H':
        case 'N':
        case 'S':
        case 'Z':
            appendTimePart(out, token, count, format.substr(pos + count), parts);
            break;
        case 'T':
            appendFormatted(out, count == 1 ? "h:nn" : "h:nn:ss", parts);
            break;
        case 'C':
            appendFormatted(out, "ddddd", parts);
            if (parts.Hour != 0 || parts.Min != 0 || parts.Sec != 0 || parts.MSec != 0)
                appendFormatted(out, " tt", parts);
            break;
        case 'A':
            count = appendAmPm(out, format.substr(pos), count, parts.Hour >= 12);
            break;
        case '"':
        case '\'':
            count = appendQuoted(out, format.substr(pos));
            break;
        default:
            out += format.substr(pos, count);
            break;
        }
        pos += count;
    }
}

} // namespace

String FormatDateTime(std::string_view Format, TDateTime DateTime) {
    std::uint16_t year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0, msec = 0;
    // Raises for a value outside years 1 to 9999, before any text is built.
    DecodeDate(DateTime, year, month, day);
    DecodeTime(DateTime, hour, min, sec, msec);
    const DateTimeParts parts{year, month, day, DayOfWeek(DateTime), hour, min, sec, msec};
    String out;
    appendFormatted(out, Format.empty() ? std::string_view("c") : Format, parts);
    return out;
}

String ShortDayName(int DayOfWeek) {
    if (DayOfWeek < 1 || DayOfWeek > 7)
        return String();
    return shortDayNames[DayOfWeek - 1];
}
