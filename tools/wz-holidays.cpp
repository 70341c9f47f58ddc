// wz-holidays: lists the Japanese national holidays of a year or of years, or checks a published
// list of holidays against the rules (HolidayCommandLine.h has the arguments).

#include "components/holidays/THolidayFiles.h"
#include "platform/os/Console.h"
#include "platform/os/OpenFile.h"
#include "platform/os/ProgramArguments.h"
#include "platform/rtl/QuotedText.h"
#include "tools/HolidayCommandLine.h"
#include "tools/HolidayListCheck.h"
#include "tools/HolidayListing.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* helpText =
    "usage: wz-holidays [OPTIONS] YEAR\n"
    "       wz-holidays [OPTIONS] FIRST LAST\n"
    "       wz-holidays --check FILE\n"
    "\n"
    "Prints the Japanese national holidays of YEAR, or of the years FIRST to LAST, in date\n"
    "order, one a line: the date as YYYY-MM-DD, a tab, the holiday's name. Years lie in 1 to\n"
    "9999; substitute and citizens' holidays are included. A year that the holiday list\n"
    "$XDG_CONFIG_HOME/wz-date-entry/holidays.csv (~/.config/...; else\n"
    "/etc/xdg/wz-date-entry/holidays.csv) holds a date of has that list's holidays.\n"
    "\n"
    "  --holidays FILE    that holiday list in place of the settings folders'\n"
    "  --rules-only       the built-in rules alone, whatever list there is\n"
    "  --days-off         the office's days off of days-off.tsv (in the same folders) too,\n"
    "                     with a column that says which is which: 祝日 or 休業日\n"
    "  --days-off-file FILE\n"
    "                     the same with that file's days off\n"
    "  --era              add the era date (令和元年5月1日) as the last column\n"
    "  --format csv       the layout of the government's list (syukujitsu.csv): the header\n"
    "                     国民の祝日・休日月日,国民の祝日・休日名称, then 2019/5/1,name a line,\n"
    "                     CRLF line ends (with --days-off a column 種別, with --era\n"
    "                     one 和暦); tsv is the default\n"
    "  --encoding shift_jis\n"
    "                     write Shift_JIS (code page 932) in place of UTF-8, the default\n"
    "  --check FILE       compare a list in that layout (Shift_JIS or UTF-8, CRLF or LF; FILE\n"
    "                     - reads standard input) with the rules over every year it covers:\n"
    "                     each day that is a holiday on one side only is printed on a line;\n"
    "                     names are not compared. Exit status 0: no difference, 1: differences,\n"
    "                     2: the list cannot be read\n";

// Status 2 is shared with an unreadable list in check, which leaves 1 to mean differences there.
int usageError(const String& problem) {
    std::fprintf(stderr, "wz-holidays: %s; %s\n", problem.c_str(), HolidayUsageLine);
    return 2;
}

// stdout's buffer may still hold what was written: a failed write shows only here.
bool flushed() {
    // The error flag is tested too, since a flush can succeed after an earlier write has failed.
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// Reads errno, so it must be called straight after the failure. The caller picks the status
// because 1 already has a meaning under --check.
int writeError(const char* what, int status) {
    std::fprintf(stderr, "wz-holidays: cannot write the %s: %s\n", what, std::strerror(errno));
    return status;
}

// The result of fputs can be ignored: a failure sets the stream's error flag, which flushed()
// tests.
int writeText(const char* text, const char* what) {
    std::fputs(text, stdout);
    return flushed() ? 0 : writeError(what, 1);
}

int list(const TListing& listing, const THolidaySource& days) {
    try {
        return WriteHolidayListing(listing, days, stdout) ? 0 : writeError("list", 1);
    } catch (const ETextEncodingError& e) {
        std::fprintf(stderr, "wz-holidays: cannot write the list: %s\n", e.Message().c_str());
        return 1;
    }
}

// The published list is about 20 KiB; a file many times that size is no such list, and is not
// read into memory whole (a device, or endless standard input).
constexpr std::size_t largestList = 4 * 1024 * 1024;

// The file's bytes ("-": standard input), at most largestList of them. False with errno set
// when it cannot be read; true with tooLarge set when it holds more.
bool readBytes(const String& path, String& bytes, bool& tooLarge) {
    std::FILE* in = path == "-" ? stdin : OpenFile(path, "rb");
    if (in == nullptr)
        return false;
    char block[1 << 16];
    for (std::size_t n = 0; (n = std::fread(block, 1, sizeof block, in)) > 0;) {
        if (bytes.size() + n > largestList) {
            tooLarge = true;
            break;
        }
        bytes.append(block, n);
    }
    const bool read = tooLarge || !std::ferror(in);
    const int error = errno;
    if (in != stdin)
        std::fclose(in);
    errno = error;
    return read;
}

int check(const String& path) {
    const String shownPath = QuotedText(path);
    String bytes;
    bool tooLarge = false;
    errno = 0;
    if (!readBytes(path, bytes, tooLarge)) {
        std::fprintf(stderr, "wz-holidays: cannot read %s: %s\n", shownPath.c_str(),
                     std::strerror(errno ? errno : EIO));
        return 2;
    }
    if (tooLarge) {
        std::fprintf(stderr,
                     "wz-holidays: %s: more than %zu MiB, too large to be a list of holidays\n",
                     shownPath.c_str(), largestList / (1024 * 1024));
        return 2;
    }
    std::vector<THolidayDifference> differences;
    try {
        differences = CompareWithRules(ReadHolidayList(bytes));
    } catch (const EDayFileError& e) {
        std::fprintf(stderr, "wz-holidays: %s: %s\n", shownPath.c_str(), e.Message().c_str());
        return 2;
    }
    for (const THolidayDifference& difference : differences)
        std::printf("%s\n", DifferenceText(difference).c_str());
    if (!flushed())
        return writeError("differences", 2);
    return differences.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    PrepareStandardStreams();
    const std::vector<String> arguments = ProgramArguments(argc, argv);
    std::vector<const char*> words{"wz-holidays"};
    for (const String& argument : arguments)
        words.push_back(argument.c_str());
    THolidayCommand command;
    try {
        command = ParseHolidayCommandLine(static_cast<int>(words.size()), words.data());
    } catch (const EUsageError& e) {
        return usageError(e.Message());
    }
    switch (command.Kind) {
    case THolidayCommand::TKind::Help:
        return writeText(helpText, "help");
    case THolidayCommand::TKind::Version:
        return writeText("wz-holidays " WZ_VERSION "\n", "version");
    case THolidayCommand::TKind::Check:
        return check(command.CheckFile);
    case THolidayCommand::TKind::List:
        break;
    }
    THolidayFiles files(command.HolidaysFile, command.DaysOffFile, !command.RulesOnly,
                        command.Listing.DaysOff);
    // A file named here that cannot be used ends the command; one found in the settings
    // folders leaves the rules (or no days off) in its place, as the calendar does.
    bool named = false;
    for (const TDayFileNotice& notice : files.Refresh()) {
        std::fprintf(stderr, "wz-holidays: %s\n", notice.Line.c_str());
        named = named || notice.NamedFile;
    }
    return named ? 2 : list(command.Listing, files.Source());
}
