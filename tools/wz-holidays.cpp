// wz-holidays YEAR | wz-holidays FIRST LAST: lists the Japanese national holidays of those
// years, one a line, "YYYY-MM-DD<TAB>name", in date order.

#include "components/wzDateEditIsHoliday.h"
#include "platform/rtl/FormatDateTime.h"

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

bool parseYear(const char* text, int& year) {
    return TryStrToInt(text, year) && year >= 1 && year <= 9999;
}

bool writeAll(const String& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(helpText, stdout);
        return 0;
    }
    if (argc < 2 || argc > 3)
        return usageError(argc < 2 ? "no year given" : "too many arguments");
    int first = 0, last = 0;
    if (!parseYear(argv[1], first))
        return usageError(String("'") + argv[1] + "' is not a year from 1 to 9999");
    last = first;
    if (argc == 3 && !parseYear(argv[2], last))
        return usageError(String("'") + argv[2] + "' is not a year from 1 to 9999");
    if (first > last)
        return usageError("FIRST (" + IntToStr(first) + ") is after LAST (" + IntToStr(last) + ")");

    String out;
    String name;
    bool written = true;
    const TDateTime end = EncodeDate(last, 12, 31);
    for (TDateTime date = EncodeDate(first, 1, 1); date <= end && written; ++date) {
        if (!IsHoliday(date, name))
            continue;
        out += FormatDateTime("yyyy-mm-dd", date);
        out += '\t';
        out += name;
        out += '\n';
        if (out.size() >= 1 << 16) {
            written = writeAll(out);
            out.clear();
        }
    }
    written = written && writeAll(out) && std::fflush(stdout) == 0;
    if (!written) {
        std::fprintf(stderr, "wz-holidays: cannot write the list: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
