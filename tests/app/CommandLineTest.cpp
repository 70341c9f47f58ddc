// The program's command line: what each form of it asks for, and the one-line reason for one
// that is none of them.

#include "app/CommandLine.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

// A row lists the defaults too: no arguments at all give the window, an empty file name, no date
// and the format yyyy-mm-dd.
TEST(CommandLine, ReadsEachFormOfIt) {
    using T = TCommandLine;
    // After "--" the name "-odd.tsv" is a file in spite of its dash. "--date" may stand before the
    // "--pick" it depends on, and "-" is taken as the value of "--export", which leaves a.tsv as
    // the file to read. The era date 令和元年5月1日 must come out as 1 May 2019.
    const struct {
        std::vector<String> Arguments;
        T::TMode Mode;
        const char* File;
        double Date; // none given when 0
        const char* Format;
    } cases[] = {
        {{}, T::Window, "", 0, "yyyy-mm-dd"},
        {{"/tmp/d.tsv"}, T::Window, "/tmp/d.tsv", 0, "yyyy-mm-dd"},
        {{"--", "-odd.tsv"}, T::Window, "-odd.tsv", 0, "yyyy-mm-dd"},
        {{"--version"}, T::Version, "", 0, "yyyy-mm-dd"},
        {{"-h"}, T::Help, "", 0, "yyyy-mm-dd"},
        {{"--pick"}, T::Pick, "", 0, "yyyy-mm-dd"},
        {{"--pick", "--date", "令和元年5月1日", "--format", "yyyy年mm月dd日"},
         T::Pick,
         "",
         EncodeDate(2019, 5, 1),
         "yyyy年mm月dd日"},
        {{"--date", "2019-01-04", "--pick"}, T::Pick, "", EncodeDate(2019, 1, 4), "yyyy-mm-dd"},
        {{"--export", "-", "a.tsv"}, T::Export, "a.tsv", 0, "yyyy-mm-dd"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Arguments);
        // The first row has no arguments, and front() of an empty vector is undefined.
        const String what = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(line.Mode, c.Mode) << what;
        EXPECT_EQ(line.File, c.File) << what;
        EXPECT_EQ(line.Date.value_or(0), c.Date) << what;
        EXPECT_EQ(line.Format, c.Format) << what;
    }
}

// Both options go with the window and with --pick, in either order, and one that is not given
// leaves an empty name. The value "-h.csv" shows that whatever follows --holidays is its value,
// even with a dash in front.
TEST(CommandLine, NamesTheHolidayFilesForTheWindowAndThePick) {
    const struct {
        std::vector<String> Arguments;
        TCommandLine::TMode Mode;
        const char *File, *Holidays, *DaysOff;
    } cases[] = {
        {{"--holidays", "h.csv", "d.tsv"}, TCommandLine::Window, "d.tsv", "h.csv", ""},
        {{"--days-off", "/etc/o.tsv", "--holidays", "-h.csv"},
         TCommandLine::Window,
         "",
         "-h.csv",
         "/etc/o.tsv"},
        {{"--pick", "--days-off", "o.tsv"}, TCommandLine::Pick, "", "", "o.tsv"},
    };
    for (const auto& c : cases) {
        const TCommandLine line = ParseCommandLine(c.Arguments);
        EXPECT_EQ(line.Mode, c.Mode) << c.Arguments.front();
        EXPECT_EQ(line.File, c.File) << c.Arguments.front();
        EXPECT_EQ(line.HolidaysFile, c.Holidays) << c.Arguments.front();
        EXPECT_EQ(line.DaysOffFile, c.DaysOff) << c.Arguments.front();
    }
}

// A refusal is an EConvertError; another type of exception would pass the catch below and fail the
// test.
TEST(CommandLine, RefusesAnythingElseSayingWhy) {
    const struct {
        std::vector<String> Arguments;
        // A part of the message, looked for anywhere in it. Input is quoted in a form fit for a
        // terminal: the escape byte is spelled out as \x1b, and 100 nines are cut to 79 and an
        // ellipsis. "--version x" is refused by naming --version, not the x after it.
        String Says;
    } cases[] = {
        {{"--pick", "--date", "2019-02-30"}, "--date: '2019-02-30' is not a date"},
        {{"--pick", "--date", "\x1b[2J"}, "--date: '\\x1b[2J' is not a date"},
        {{"--pick", "--date", String(100, '9')},
         "--date: '" + String(79, '9') + "…' is not a date"},
        {{"--pick", "--date"}, "--date needs a value"},
        {{"--pick", "--format", ""}, "--format: the format is empty"},
        {{"--pick", "--format", "hello"}, "--format: 'h' is not a field of a date"},
        {{"--pick", "--format", "xyz"}, "--format: 'x' is not a field of a date"},
        {{"--pick", "--format", "%Y-%q"}, "--format: '%q' is not a field of a date"},
        {{"--pick", "--format", "'day'"}, "--format: ''day'' writes nothing of the date"},
        {{"--title", "x"}, "go with --pick"},
        {{"--export"}, "--export needs a value"},
        {{"--export", ""}, "--export: the file name is empty"},
        {{"--export", "o.tsv", "--holidays", "h.csv"}, "--export takes no --holidays"},
        {{"--pick", "--text"}, "--text needs a value"},
        {{"--date", "2019-01-04"}, "go with --pick"},
        {{"--pick", "a.tsv"}, "--pick takes no file"},
        {{"a.tsv", "b.tsv"}, "unexpected argument 'b.tsv'"},
        {{"--colour"}, "unexpected argument '--colour'"},
        {{"--version", "x"}, "unexpected argument '--version'"},
        {{"--holidays"}, "--holidays needs a value"},
        {{"--days-off", ""}, "--days-off: the file name is empty"},
        {{"--holidays", "a.csv", "--holidays", "b.csv"}, "--holidays is given twice"},
    };
    for (const auto& c : cases) {
        try {
            ParseCommandLine(c.Arguments);
            // Reached when the parser returned normally, so a row that is wrongly accepted fails
            // by name and the remaining rows still run.
            ADD_FAILURE() << "accepted: " << c.Arguments.front();
        } catch (const EConvertError& e) {
            EXPECT_NE(e.Message().find(c.Says), String::npos) << e.Message();
            // The reason has to fit on one line, whatever the arguments held.
            EXPECT_EQ(e.Message().find('\n'), String::npos);
        }
    }
}
