/*
 * Turns the argument list into a TCommandLine in one pass from left to right, then checks the
 * combinations. The pass handles each argument by itself and takes an option's value along with
 * it; what depends on several arguments waits until the end, because options may come in any
 * order. The first thing wrong throws EConvertError, so a caller gets either a complete result or
 * none. The two texts at the top describe the same syntax for the user and have to change along
 * with the parser.
 */
#include "app/CommandLine.h"

#include "app/TPickFormat.h"

#include "platform/rtl/DateParser.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/QuotedText.h"

// One line without a line break at its end, unlike HelpText, which ends with one.
const char* const UsageText =
    "usage: wz-date-entry [--holidays FILE] [--days-off FILE] [FILE] | --pick [--date DATE] "
    "[--format FORMAT] [--title TITLE] [--text TEXT] [--holidays FILE] [--days-off FILE] | "
    "--export OUT [FILE] | --version | --help";
// Holds bare percent signs (%Y, %APPDATA%), so it has to be written out as plain data, never
// passed as a printf format.
const char* const HelpText =
    "usage: wz-date-entry [--holidays FILE] [--days-off FILE] [FILE]\n"
    "       wz-date-entry --pick [--date DATE] [--format FORMAT] [--title TITLE]\n"
    "                            [--text TEXT] [--holidays FILE] [--days-off FILE]\n"
    "       wz-date-entry --export OUT [FILE]\n"
    "       wz-date-entry --version | --help\n"
    "\n"
    "Opens the date-entry window: start and end dates typed or picked\n"
    "from a calendar that marks the Japanese national holidays.\n"
    "\n"
    "The dates are kept in FILE, tab-separated, or by default in\n"
    "$XDG_DATA_HOME/wz-date-entry/dates.tsv (~/.local/share/wz-date-entry/dates.tsv),\n"
    "saved at every change. --export writes them to OUT (- for standard output)\n"
    "with ISO dates (2019-01-04), which every spreadsheet reads as dates.\n"
    "\n"
    "--pick shows the calendar alone, on DATE (any common Japanese form:\n"
    "2019-01-04, 2019年1月4日, 令和元年5月1日, R1.5.1) or today. A pick prints the\n"
    "date in FORMAT and exits 0; Escape or closing the window exits 1; a bad\n"
    "DATE or FORMAT exits 2. FORMAT is yyyy-mm-dd by default, in the program's\n"
    "letters (yyyy yy mm m dd d ddd dddd, gg g for the era, e ee for its year:\n"
    "gge年m月d日 is 令和元年5月1日) or, once it holds a %, strftime's (%Y %y %m %d\n"
    "%e %a %A %b %F %j %u %w, %EC %Ey %EY for the era, %-m without the zero).\n"
    "--title names the window, --text is shown above the calendar.\n"
    "\n"
    "The calendar takes the holidays of the years a holiday list covers from\n"
    "$XDG_CONFIG_HOME/wz-date-entry/holidays.csv (~/.config/wz-date-entry/holidays.csv),\n"
    "else /etc/xdg/wz-date-entry/holidays.csv, in the layout of the government's list,\n"
    "or from --holidays FILE; it marks the office's days off of days-off.tsv there,\n"
    "or of --days-off FILE (2027-01-04<TAB>name, 2026-12-29<TAB>2027-01-03<TAB>name,\n"
    "毎週水曜日<TAB>name a line).\n"
    "\n"
    "The window's size and place are kept in $XDG_STATE_HOME/wz-date-entry/window\n"
    "(~/.local/state/wz-date-entry/window).\n"
    "\n"
    "On Windows both live in %APPDATA%\\wz-date-entry (the settings also in\n"
    "%PROGRAMDATA%\\wz-date-entry): dates.tsv, holidays.csv, days-off.tsv; the\n"
    "window's place in %LOCALAPPDATA%\\wz-date-entry\\window.\n";

TCommandLine ParseCommandLine(const std::vector<String>& Arguments) {
    TCommandLine line;
    bool optionsEnd = false;
    // Remembers that an option meant for --pick was seen. The fields cannot tell: an empty --title
    // leaves Title just as it was.
    bool pickOption = false;
    // Moves i onto the value, so that the loop goes on after it. The value is taken whatever it
    // looks like: "--title --pick" names the window "--pick" and does not choose the mode, and
    // "--export -" gets its dash this way.
    const auto valueOf = [&](std::size_t& i) -> const String& {
        if (i + 1 >= Arguments.size())
            throw EConvertError(ShortenedText(Arguments[i]) + " needs a value");
        return Arguments[++i];
    };
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const String& argument = Arguments[i];
        if (!optionsEnd && argument == "--") {
            // Only the first "--" is dropped. From then on the tests for options fail, and a
            // second "--" would be taken as the file's name.
            optionsEnd = true;
        } else if (!optionsEnd && Arguments.size() == 1 && argument == "--version") {
            // Accepted only as the sole argument. In "--version x" it matches no branch and ends
            // as an unexpected argument, as --help does in the same place.
            line.Mode = TCommandLine::Version;
        } else if (!optionsEnd && Arguments.size() == 1 &&
                   (argument == "--help" || argument == "-h")) {
            line.Mode = TCommandLine::Help;
        } else if (!optionsEnd && argument == "--pick") {
            line.Mode = TCommandLine::Pick;
        } else if (!optionsEnd && argument == "--export") {
            line.Mode = TCommandLine::Export;
            line.ExportFile = valueOf(i);
            if (line.ExportFile.empty())
                throw EConvertError("--export: the file name is empty");
        } else if (!optionsEnd && argument == "--date") {
            const String& text = valueOf(i);
            TDateTime date = 0;
            if (!TryParseDate(text, date))
                throw EConvertError("--date: " + ShortQuotedText(text) + " is not a date");
            // Stored as an optional, so that the date whose number is 0 still differs from no date
            // given.
            line.Date = date;
            pickOption = true;
        } else if (!optionsEnd && argument == "--format") {
            line.Format = valueOf(i);
            static_cast<void>(TPickFormat(line.Format)); // refused here, with exit 2
            pickOption = true;
        } else if (!optionsEnd && (argument == "--title" || argument == "--text")) {
            (argument == "--title" ? line.Title : line.Text) = valueOf(i);
            pickOption = true;
        } else if (!optionsEnd && (argument == "--holidays" || argument == "--days-off")) {
            String& file = argument == "--holidays" ? line.HolidaysFile : line.DaysOffFile;
            // An empty string stands for "not given yet", which is why an empty value is refused
            // below: it would let a second --holidays pass this test. The reference argument still
            // names the option after valueOf has moved i.
            if (!file.empty())
                throw EConvertError(argument + " is given twice");
            file = valueOf(i);
            if (file.empty())
                throw EConvertError(argument + ": the file name is empty");
        } else if ((optionsEnd || !argument.starts_with('-')) && line.File.empty() &&
                   !argument.empty()) {
            // An empty File means the default place, so an empty argument is not let in here, and
            // a second file name finds File filled and is refused. A lone "-" counts as an option
            // unless "--" came before it.
            line.File = argument;
        } else {
            // Also reached by a misspelt option, since anything that starts with "-" before "--"
            // is never taken for a file.
            throw EConvertError("unexpected argument " + ShortQuotedText(argument));
        }
    }
    // Checked after the loop so that "--date 2019-01-04 --pick" is as good as the other order.
    if (pickOption && line.Mode != TCommandLine::Pick)
        throw EConvertError("--date, --format, --title and --text go with --pick");
    if (line.Mode == TCommandLine::Pick && !line.File.empty())
        throw EConvertError("--pick takes no file");
    // The joined names are empty only when both are, so either option alone is enough to be
    // refused.
    if (line.Mode == TCommandLine::Export && !(line.HolidaysFile + line.DaysOffFile).empty())
        throw EConvertError("--export takes no --holidays or --days-off");
    return line;
}
