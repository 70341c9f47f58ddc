// wz-holidays YEAR | wz-holidays FIRST LAST: lists the Japanese national holidays of those
// years, one a line, "YYYY-MM-DD<TAB>name", in date order.

#include "components/wzDateEditIsHoliday.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* usageLine = "usage: wz-holidays YEAR | wz-holidays FIRST LAST";

constexpr const char* helpText =
    "usage: wz-holidays YEAR\n"
    "       wz-holidays FIRST LAST\n"
    "\n"
    "Prints the Japanese national holidays of YEAR, or of the years FIRST to LAST, in date\n"
    "order, one a line: the date as YYYY-MM-DD, a tab, the holiday's name (UTF-8). Years lie\n"
    "in 1 to 9999; substitute and citizens' holidays are included.\n";

int usageError(const String& problem) {
    std::fprintf(stderr, "wz-holidays: %s; %s\n", problem.c_str(), usageLine);
    return 2;
}

// The argument in single quotes, with control characters (line breaks, escapes, C1 controls)
// and backslashes written as escapes, so that the error stays one readable line.
String quoted(const char* argument) {
    static constexpr char hex[] = "0123456789abcdef";
    String text = "'";
    for (const char* p = argument; *p != '\0'; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        const auto next = static_cast<unsigned char>(p[1]);
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\t') {
            text += "\\t";
        } else if (byte == '\r') {
            text += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 15];
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080 to U+009F
            text += "\\u00";
            text += hex[next >> 4];
            text += hex[next & 15];
            ++p;
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text + "'";
}

bool parseYear(const char* text, int& year) {
    return TryStrToInt(text, year) && year >= 1 && year <= 9999;
}

bool writeAll(const String& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// stdout's buffer may still hold what was written: a failed write shows only here.
bool flushed() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

int writeError(const char* what) {
    std::fprintf(stderr, "wz-holidays: cannot write the %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Writes `digits` decimal digits of value (leading zeros included) at `to`; returns their end.
char* putDigits(char* to, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        to[i] = static_cast<char>('0' + value % 10);
    return to + digits;
}

// "YYYY-MM-DD<TAB>name" for each holiday of the month, asking only about the days that can be
// holidays at all.
void appendMonth(String& out, int year, int month, String& name) {
    std::uint32_t days = HolidayCandidateDays(year, month);
    if (days == 0)
        return;
    char date[11];
    putDigits(date, year, 4);
    date[4] = '-';
    putDigits(date + 5, month, 2);
    date[7] = '-';
    date[10] = '\t';
    const TDateTime first = EncodeDate(year, month, 1);
    for (; days != 0; days &= days - 1) {
        const int day = std::countr_zero(days); // [1, 31]
        if (!IsHoliday(first + day - 1, name))
            continue;
        putDigits(date + 8, day, 2);
        out.append(date, sizeof date);
        out += name;
        out += '\n';
    }
}

// Writes in blocks as the list grows, so that a long range needs little memory.
bool writeList(int first, int last) {
    constexpr std::size_t block = 1 << 16;
    String out;
    out.reserve(block + 4096);
    String name;
    for (int year = first; year <= last; ++year) {
        for (int month = 1; month <= 12; ++month)
            appendMonth(out, year, month, name);
        if (out.size() >= block) {
            if (!writeAll(out))
                return false;
            out.clear();
        }
    }
    return writeAll(out) && flushed();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(helpText, stdout);
        return flushed() ? 0 : writeError("help");
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("wz-holidays " WZ_VERSION);
        return flushed() ? 0 : writeError("version");
    }
    if (argc < 2 || argc > 3)
        return usageError(argc < 2 ? "no year given" : "too many arguments");
    int first = 0, last = 0;
    if (!parseYear(argv[1], first))
        return usageError(quoted(argv[1]) + " is not a year from 1 to 9999");
    last = first;
    if (argc == 3 && !parseYear(argv[2], last))
        return usageError(quoted(argv[2]) + " is not a year from 1 to 9999");
    if (first > last)
        return usageError("FIRST (" + IntToStr(first) + ") is after LAST (" + IntToStr(last) + ")");
    return writeList(first, last) ? 0 : writeError("list");
}
