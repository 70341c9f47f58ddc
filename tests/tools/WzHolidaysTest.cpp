/*
 * Tests the wz-holidays program from the outside: a test starts it as a child process and compares
 * the exit status, standard output and standard error. runProgram does the work; run adds the
 * program's path, and checkList first writes a list to a temporary file. Status 0 means success, 1
 * a difference found or a list that cannot be written, 2 a wrong call or an unusable file. The
 * tests share temporary names, the environment and the settings folders, so they must run one
 * after another within a process, and a file left in a settings folder would change the tests that
 * follow.
 */
#include "platform/rtl/String.h"
#include "tools/HolidayCommandLine.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

struct RunResult {
    // -1 when the program did not exit by itself, for instance when a signal ended it.
    int ExitCode;
    String Out, Err;
};

// Binary, so that CR LF and Shift_JIS bytes arrive unchanged. A file that cannot be opened reads
// as empty text, without an error.
String readFile(const String& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` (looked up on PATH unless it has a slash) with `arguments` as they stand (no
// shell between), its input from `inPath`, its output into `outPath` (a temporary file when
// empty) and its errors into a temporary file.
RunResult runProgram(const char* program, const std::vector<String>& arguments,
                     const String& outPath = "", const String& inPath = "/dev/null") {
    // The process id keeps two test processes apart; within one process the same names are used
    // again, so runs must not overlap.
    const String base = testing::TempDir() + "wz-holidays-" + IntToStr(getpid());
    const String out = outPath.empty() ? base + ".out" : outPath;
    const String err = base + ".err";
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const String& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child's three streams are opened on files, not pipes: a pipe nobody reads while the
    // parent waits would fill up and block a long list for ever.
    posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawnp returns the error number, and when it fails there is no child to wait for.
    // environ hands the child this process's environment, with the settings folders that
    // TSettingsFolders put there.
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        ADD_FAILURE() << "cannot run " << program;
    // The files are read only now that the child has ended. A path the caller named is not read
    // back: /dev/full, for one, would give zero bytes without end.
    RunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                     outPath.empty() ? readFile(out) : "", readFile(err)};
    if (outPath.empty())
        std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

RunResult run(const std::vector<String>& arguments, const String& outPath = "") {
    return runProgram(WZ_HOLIDAYS_PROGRAM, arguments, outPath);
}

// getline drops the LF but keeps a CR, so callers that read CSV cut it off themselves. Two lines
// that both end in LF give two entries, not three, and empty text gives none.
std::vector<String> lines(const String& text) {
    std::vector<String> result;
    std::istringstream in(text);
    for (String line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// 2019 brings the special cases together: 30 April and 2 May are days off because they lie between
// two holidays, 6 May, 12 August and 4 November because the holiday before them fell on a Sunday,
// and 1 May and 22 October were holidays in that year only.
TEST(WzHolidays, ListsOneYear) {
    const RunResult result = run({"2019"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, "2019-01-01\t元日\n"
                          "2019-01-14\t成人の日\n"
                          "2019-02-11\t建国記念の日\n"
                          "2019-03-21\t春分の日\n"
                          "2019-04-29\t昭和の日\n"
                          "2019-04-30\t国民の休日\n"
                          "2019-05-01\t天皇の即位\n"
                          "2019-05-02\t国民の休日\n"
                          "2019-05-03\t憲法記念日\n"
                          "2019-05-04\tみどりの日\n"
                          "2019-05-05\tこどもの日\n"
                          "2019-05-06\t振替休日\n"
                          "2019-07-15\t海の日\n"
                          "2019-08-11\t山の日\n"
                          "2019-08-12\t振替休日\n"
                          "2019-09-16\t敬老の日\n"
                          "2019-09-23\t秋分の日\n"
                          "2019-10-14\t体育の日\n"
                          "2019-10-22\t即位礼正殿の儀\n"
                          "2019-11-03\t文化の日\n"
                          "2019-11-04\t振替休日\n"
                          "2019-11-23\t勤労感謝の日\n");
}

// A range lists its years in date order, each line "YYYY-MM-DD<TAB>name".
TEST(WzHolidays, ListsARangeInDateOrder) {
    const RunResult result = run({"2019", "2021"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    const std::vector<String> list = lines(result.Out);
    EXPECT_EQ(list.size(), 22u + 18u + 17u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const String& line = list[i];
        // The date fills positions 0 to 9 and the tab position 10, so a line with a name has more
        // than 11 bytes. ASSERT leaves the test before the next lines index a shorter one.
        ASSERT_GT(line.size(), 11u) << line;
        EXPECT_EQ(line[4], '-') << line;
        EXPECT_EQ(line[7], '-') << line;
        EXPECT_EQ(line[10], '\t') << line;
        EXPECT_EQ(line.find('\t', 11), String::npos) << line;
        if (i > 0) {
            // Dates of fixed width compare as text just as they do in time; strictly less also
            // rules out the same day twice.
            EXPECT_LT(list[i - 1].substr(0, 10), line.substr(0, 10));
        }
    }
    EXPECT_EQ(list.front(), "2019-01-01\t元日");
    EXPECT_EQ(list.back(), "2021-11-23\t勤労感謝の日");
}

TEST(WzHolidays, TheWholeCalendar) {
    const RunResult result = run({"1", "9999"});
    EXPECT_EQ(result.ExitCode, 0);
    const std::vector<String> list = lines(result.Out);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), "1948-01-01\t元日");
    EXPECT_EQ(list.back(), "9999-11-23\t勤労感謝の日");
    EXPECT_EQ(run({"1"}).Out, "");
    EXPECT_EQ(run({"1", "1947"}).Out, "");
}

TEST(WzHolidays, UsageErrors) {
    // The cases cover the number of years, a year's form and range, their order, and options that
    // are unknown, lack a value, have one they do not take, come twice or do not go together. With
    // --days-off-file and 2027 alone, the option takes 2027 as its file, so no year is left.
    const std::vector<String> cases[] = {{},
                                         {"2019", "2020", "2021"},
                                         {"abc"},
                                         {"2019x"},
                                         {"0"},
                                         {"10000"},
                                         {"-5"},
                                         {"2020", "2019"},
                                         {"2019", ""},
                                         {"", "2019"},
                                         {"2019", "abc"},
                                         {"--year"},
                                         {"-x", "2019"},
                                         {"-"},
                                         {"--era=1", "2019"},
                                         {"--format", "2019"},
                                         {"2019", "--format"},
                                         {"--format", "xml", "2019"},
                                         {"--format=", "2019"},
                                         {"--encoding", "latin1", "2019"},
                                         {"--era"},
                                         {"--check"},
                                         {"--check", "f", "2019"},
                                         {"--check", "f", "--era"},
                                         {"--check", "f", "--holidays", "h.csv"},
                                         {"--rules-only", "--holidays", "h.csv", "2027"},
                                         {"--holidays", "a", "--holidays", "b", "2027"},
                                         {"--holidays=", "2027"},
                                         {"--days-off=x", "2027"},
                                         {"--rules-only=1", "2027"},
                                         {"--days-off-file", "2027"},
                                         {"--check", "f", "--check", "g"},
                                         {"--era", "2019", "2020", "2021"}};
    for (const std::vector<String>& arguments : cases) {
        const RunResult result = run(arguments);
        EXPECT_EQ(result.ExitCode, 2) << result.Err;
        EXPECT_EQ(result.Out, "") << result.Err;
        const std::vector<String> err = lines(result.Err);
        ASSERT_EQ(err.size(), 1u) << result.Err;
        EXPECT_EQ(err[0].rfind("wz-holidays: ", 0), 0u) << err[0];
        EXPECT_NE(err[0].find(HolidayUsageLine), String::npos) << err[0];
    }
    EXPECT_EQ(run({"2020", "2019"}).Err,
              String("wz-holidays: FIRST (2020) is after LAST (2019); ") + HolidayUsageLine + "\n");
    EXPECT_EQ(run({"--format", "xml", "2019"}).Err,
              String("wz-holidays: 'xml' is not a format: tsv or csv; ") + HolidayUsageLine + "\n");
}

TEST(WzHolidays, Help) {
    const RunResult result = run({"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.rfind("usage: wz-holidays [OPTIONS] YEAR", 0), 0u) << result.Out;
    for (const char* option :
         {"--era", "--format csv", "--encoding shift_jis", "--check FILE", "--holidays FILE",
          "--rules-only", "--days-off", "--days-off-file FILE"})
        EXPECT_NE(result.Out.find(option), String::npos) << option;
}

// An argument is echoed in quotes with its control characters escaped, so that the error stays
// one line and sends nothing raw to the terminal.
TEST(WzHolidays, UsageErrorsQuoteControlCharacters) {
    // Quoted is the text as the terminal shows it, its backslashes doubled once more for C++. The
    // bytes c2 9b are UTF-8 for U+009B, a control character outside ASCII. A backslash is itself
    // doubled in the output, so a typed backslash and n cannot be taken for a line break, and 平成
    // passes unchanged because it holds no control character.
    const struct {
        std::vector<String> Arguments;
        const char* Quoted;
    } cases[] = {
        {{"2020\n"}, "'2020\\n'"}, {{"2019", "20\r\n21"}, "'20\\r\\n21'"},
        {{"\t2020"}, "'\\t2020'"}, {{"\x1b[31m2020"}, "'\\x1b[31m2020'"},
        {{"20\x7f"}, "'20\\x7f'"}, {{"20\xc2\x9b"}, "'20\\u009b'"},
        {{"20\\n"}, "'20\\\\n'"},  {{"平成"}, "'平成'"},
    };
    for (const auto& c : cases) {
        const RunResult result = run(c.Arguments);
        EXPECT_EQ(result.ExitCode, 2) << c.Quoted;
        const std::vector<String> err = lines(result.Err);
        ASSERT_EQ(err.size(), 1u) << c.Quoted << ": " << result.Err;
        EXPECT_EQ(err[0], String("wz-holidays: ") + c.Quoted + " is not a year from 1 to 9999; " +
                              HolidayUsageLine)
            << c.Quoted;
    }
}

// Output that cannot be written is an error with a message, for the help as for the list (a short
// list fails only when the buffer is flushed at the end, a long one on a block's write).
TEST(WzHolidays, AWriteFailureIsReported) {
    // Linux opens /dev/full like a file but fails each write to it with ENOSPC, the error whose
    // text is expected below.
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    const struct {
        std::vector<String> Arguments;
        const char* What;
    } cases[] = {
        {{"2019"}, "list"}, {{"1948", "9999"}, "list"}, {{"--help"}, "help"}, {{"-h"}, "help"}};
    for (const auto& c : cases) {
        const RunResult result = run(c.Arguments, "/dev/full");
        EXPECT_EQ(result.ExitCode, 1) << c.What;
        EXPECT_EQ(result.Err, String("wz-holidays: cannot write the ") + c.What +
                                  ": No space left on device\n");
    }
    // Differences that cannot be written are no answer: exit status 2, not 1.
    const String list = testing::TempDir() + "wz-holidays-" + IntToStr(getpid()) + "-full.csv";
    // 1 June is no holiday by the rules, so there is a difference to write.
    std::ofstream(list) << "2019/6/1,x\n";
    const RunResult result = run({"--check", list}, "/dev/full");
    std::remove(list.c_str());
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Err, "wz-holidays: cannot write the differences: No space left on device\n");
}

TEST(WzHolidays, TheEraColumn) {
    const std::vector<String> heisei = lines(run({"--era", "2019"}).Out);
    // Guards the indexes below. Entries 5 and 6 stand on either side of the change of era: 2019 -
    // 1988 gives 平成31年, and the first year of an era is written 元年.
    ASSERT_GE(heisei.size(), 8u);
    EXPECT_EQ(heisei[5], "2019-04-30\t国民の休日\t平成31年4月30日");
    EXPECT_EQ(heisei[6], "2019-05-01\t天皇の即位\t令和元年5月1日");
    const RunResult showa = run({"1989", "--era", "--format", "csv"});
    EXPECT_EQ(showa.ExitCode, 0);
    // Compares the header and January only, cutting at the first date in February. The era changed
    // on 8 January 1989, so 昭和64年 and 平成元年 both occur. Here the lines end in CR LF, and months and
    // days have no leading zero.
    EXPECT_EQ(showa.Out.substr(0, showa.Out.find("1989/2/")),
              "国民の祝日・休日月日,国民の祝日・休日名称,和暦\r\n"
              "1989/1/1,元日,昭和64年1月1日\r\n"
              "1989/1/2,振替休日,昭和64年1月2日\r\n"
              "1989/1/15,成人の日,平成元年1月15日\r\n"
              "1989/1/16,振替休日,平成元年1月16日\r\n");
}

TEST(WzHolidays, ThePublishedListsLayout) {
    const RunResult result = run({"--format=csv", "2021"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.substr(0, result.Out.find("2021/3/")),
              "国民の祝日・休日月日,国民の祝日・休日名称\r\n"
              "2021/1/1,元日\r\n"
              "2021/1/11,成人の日\r\n"
              "2021/2/11,建国記念の日\r\n"
              "2021/2/23,天皇誕生日\r\n");
    EXPECT_EQ(run({"--format", "tsv", "2021"}).Out, run({"2021"}).Out);
}

void writeFile(const String& path, const String& bytes) {
    // The unnamed stream closes at the end of the statement, so a program started next finds all
    // the bytes; binary mode keeps them as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

String tempPath(const char* name) {
    return testing::TempDir() + "wz-holidays-" + IntToStr(getpid()) + "-" + name;
}

// The system's iconv command, not the program's own conversion.
String shiftJisByIconv(const String& utf8) {
    const String path = tempPath("utf8.txt");
    writeFile(path, utf8);
    const RunResult result = runProgram("iconv", {"-f", "UTF-8", "-t", "SHIFT_JIS", path});
    std::remove(path.c_str());
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    return result.Out;
}

TEST(WzHolidays, ShiftJisOutputIsWhatIconvMakes) {
    for (const std::vector<String>& arguments :
         {std::vector<String>{"--format", "csv", "--era", "1955", "2030"},
          std::vector<String>{"1948", "2100"}}) {
        std::vector<String> shiftJis = arguments;
        shiftJis.insert(shiftJis.begin(), {"--encoding", "shift_jis"});
        const RunResult result = run(shiftJis);
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        EXPECT_EQ(result.Out, shiftJisByIconv(run(arguments).Out)) << arguments.back();
    }
}

// Runs --check on a list with the given bytes.
RunResult checkList(const String& bytes) {
    const String path = tempPath("list.csv");
    writeFile(path, bytes);
    RunResult result = run({"--check", path});
    std::remove(path.c_str());
    return result;
}

String crlfLines(const std::vector<String>& list) {
    String text;
    for (const String& line : list)
        text += line + "\r\n";
    return text;
}

// 2019 as the government's list writes it: its own names for the days off and for one holiday.
const std::vector<String> published2019 = {
    "国民の祝日・休日月日,国民の祝日・休日名称",
    "2019/1/1,元日",
    "2019/1/14,成人の日",
    "2019/2/11,建国記念の日",
    "2019/3/21,春分の日",
    "2019/4/29,昭和の日",
    "2019/4/30,休日",
    "2019/5/1,休日（祝日扱い）",
    "2019/5/2,休日",
    "2019/5/3,憲法記念日",
    "2019/5/4,みどりの日",
    "2019/5/5,こどもの日",
    "2019/5/6,休日",
    "2019/7/15,海の日",
    "2019/8/11,山の日",
    "2019/8/12,休日",
    "2019/9/16,敬老の日",
    "2019/9/23,秋分の日",
    "2019/10/14,体育の日（スポーツの日）",
    "2019/10/22,休日（祝日扱い）",
    "2019/11/3,文化の日",
    "2019/11/4,休日",
    "2019/11/23,勤労感謝の日",
};

TEST(WzHolidays, CheckAgreesWithAYearWrittenAsTheListWritesIt) {
    const String utf8 = crlfLines(published2019);
    String lfWithMark = "\xEF\xBB\xBF";
    for (const String& line : published2019)
        lfWithMark += line + "\n";
    // The same year as Shift_JIS, as UTF-8, and as UTF-8 with a byte order mark and bare LF line
    // ends. The names differ from the rules' own, 休日 for 振替休日 for example, and still count as
    // agreement.
    for (const String& bytes : {shiftJisByIconv(utf8), utf8, lfWithMark}) {
        const RunResult result = checkList(bytes);
        EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "");
    }
}

// The list of 1955 to 2030 made from the rules, with the list's name for the days off.
std::vector<String> listFromTheRules() {
    // Runs without --rules-only, so the result is the rules' only while no holidays.csv lies in
    // the settings folders.
    std::vector<String> list = lines(run({"--format", "csv", "1955", "2030"}).Out);
    for (String& line : list) {
        line.pop_back(); // the CR
        // 2019/5/6,振替休日 becomes 2019/5/6,休日: everything up to and including the comma is kept. The
        // header ends in 名称 and stays as it is.
        for (const char* dayOff : {"振替休日", "国民の休日"})
            if (line.ends_with(dayOff))
                line = line.substr(0, line.find(',') + 1) + "休日";
    }
    return list;
}

// The index counts from 0. A line that is not there fails the test but still returns list.size(),
// which callers must not use as an index.
std::size_t lineOf(const std::vector<String>& list, const String& line) {
    const auto at = std::find(list.begin(), list.end(), line);
    EXPECT_NE(at, list.end()) << line;
    return at - list.begin();
}

TEST(WzHolidays, CheckNamesARemovedAnAddedAndAMovedDay) {
    std::vector<String> list = listFromTheRules();
    ASSERT_GT(list.size(), 1000u);
    // The unchanged list has to agree first, so that the differences below can come only from the
    // three edits.
    const RunResult same = checkList(shiftJisByIconv(crlfLines(list)));
    EXPECT_EQ(same.ExitCode, 0) << same.Out << same.Err;
    EXPECT_EQ(same.Out, "");

    list.erase(list.begin() + lineOf(list, "2019/5/6,休日"));
    list.insert(list.begin() + lineOf(list, "2019/7/15,海の日"), "2019/6/1,休日");
    // A moved day shows up twice: its old date is missing and its new date is not in the rules.
    list[lineOf(list, "2020/7/24,スポーツの日")] = "2020/7/25,スポーツの日";
    const RunResult result = checkList(shiftJisByIconv(crlfLines(list)));
    EXPECT_EQ(result.ExitCode, 1) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out, "2019/5/6 振替休日: missing from the list\n"
                          "2019/6/1 休日: not a holiday by the rules (line " +
                              IntToStr(lineOf(list, "2019/6/1,休日") + 1) +
                              ")\n"
                              "2020/7/24 スポーツの日: missing from the list\n"
                              "2020/7/25 スポーツの日: not a holiday by the rules (line " +
                              IntToStr(lineOf(list, "2020/7/25,スポーツの日") + 1) + ")\n");
}

// Only the years the list covers are compared, and a date may take any form the parser reads.
TEST(WzHolidays, CheckComparesTheYearsTheListCovers) {
    // No header, two ways of writing a date, and two years. The list holds 2 of the 22 days of
    // 2019 and 1 of the 18 of 2020, which leaves 20 + 17 = 37 missing; 2021 is not covered.
    const RunResult result = checkList("2019/5/1,休日\n令和元年5月2日,休日\n2020/1/1,元日\n");
    EXPECT_EQ(result.ExitCode, 1);
    const std::vector<String> out = lines(result.Out);
    EXPECT_EQ(out.size(), 22u - 2u + 18u - 1u);
    EXPECT_EQ(out.front(), "2019/1/1 元日: missing from the list");
    EXPECT_EQ(out.back(), "2020/11/23 勤労感謝の日: missing from the list");
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const String& line) { return line.starts_with("2021/"); }),
              0);
}

TEST(WzHolidays, CheckReadsStandardInputForADash) {
    const String path = tempPath("stdin.csv");
    writeFile(path, crlfLines(published2019));
    const RunResult result = runProgram(WZ_HOLIDAYS_PROGRAM, {"--check", "-"}, "", path);
    std::remove(path.c_str());
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
}

// A list that cannot be read is one line on standard error naming the line, and exit status 2.
TEST(WzHolidays, CheckRefusesAListItCannotRead) {
    const String path = tempPath("list.csv");
    const String header = String(published2019[0]) + "\r\n";
    const struct {
        String Bytes;
        const char* Problem;
    } cases[] = {
        {"", "no holiday is listed"},
        {header + "\r\n", "no holiday is listed"},
        {header + "2019/1/1,元日\r\n2019/2/30,x\r\n",
         "line 3: '2019/2/30' is not a day that exists"},
        {header + "2019/1/1 元日\r\n", "line 2: no comma between the date and the name"},
        {"2019/1/1,元日\n2019/13/1,元日\n", "line 2: '2019/13/1' is not a day that exists"},
        {"2019/1/1,元日\n平成元年1月7日,x\n", "line 2: '平成元年1月7日' is not a date"},
        {"2019/1/1,元日\n\n2019/01/01,元日\n", "line 3: 2019/1/1 is listed already on line 1"},
        {"2019/1/1,元日\n\xff,x\n", "line 2: neither UTF-8 nor Shift_JIS"},
        {shiftJisByIconv("2019/1/1,元日\n") + "2019/1/2,\x81",
         "line 2: neither UTF-8 nor Shift_JIS"},
        {"2019/1/1,元日\n\x1b[31m,x\n", "line 2: '\\x1b[31m' is not a date"},
    };
    for (const auto& c : cases) {
        const RunResult result = checkList(c.Bytes);
        EXPECT_EQ(result.ExitCode, 2) << c.Problem;
        EXPECT_EQ(result.Out, "") << c.Problem;
        EXPECT_EQ(result.Err, "wz-holidays: '" + path + "': " + c.Problem + "\n");
    }
    const String missing = tempPath("missing.csv");
    const RunResult result = run({"--check", missing});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Err,
              "wz-holidays: cannot read '" + missing + "': No such file or directory\n");
    const RunResult folder = run({"--check", testing::TempDir()});
    EXPECT_EQ(folder.ExitCode, 2);
    EXPECT_EQ(folder.Err,
              "wz-holidays: cannot read '" + testing::TempDir() + "': Is a directory\n");
}

// Input without end, or far larger than any list, is refused after a bounded read: one line
// and exit status 2, within a memory limit far below the input's size.
TEST(WzHolidays, CheckReadsABoundedAmountOfAnyInput) {
#ifdef WZ_SANITIZED
    const String limit = ""; // the sanitizers' shadow memory is larger than any such limit
#else
    // 268435456 bytes are 256 MiB of address space, far above the 4 MiB the program accepts and
    // far below the 3 GB it is offered, so reading everything first would fail.
    const String limit = "prlimit --as=268435456 ";
#endif
    // bash -c takes the first argument after the command as $0, which brings in the program's path
    // without quoting it into the command. The status of a pipeline is that of its last part, here
    // wz-holidays, so head being cut off does not matter.
    const struct {
        const char* Name;
        String Command;
        const char* Shown;
    } cases[] = {
        {"a device without end", limit + "\"$0\" --check /dev/zero", "'/dev/zero'"},
        {"3 GB on standard input", "head -c 3000000000 /dev/zero | " + limit + "\"$0\" --check -",
         "'-'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const RunResult result = runProgram("bash", {"-c", c.Command, WZ_HOLIDAYS_PROGRAM});
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, String("wz-holidays: ") + c.Shown +
                                  ": more than 4 MiB, too large to be a list of holidays\n");
    }
}

// The first line is the header only when it holds no date: one written in kanji or in
// full-width digits is data.
TEST(WzHolidays, CheckReadsAFirstLineWithADateAsData) {
    const RunResult kanji = checkList("令和元年五月一日,天皇の即位\n");
    EXPECT_EQ(kanji.ExitCode, 1) << "the rest of 2019 is missing: " << kanji.Err;
    // The space after the date keeps 2019/5/1 from matching inside a longer date.
    EXPECT_EQ(kanji.Out.find("2019/5/1 "), String::npos) << "but not the day listed";
    const RunResult wide = checkList("２０１９/１３/１,x\n2019/5/1,天皇の即位\n");
    EXPECT_EQ(wide.ExitCode, 2);
    EXPECT_NE(wide.Err.find(": line 1: "), String::npos) << wide.Err;
}

// A name from the list reaches the terminal with its control characters escaped.
TEST(WzHolidays, CheckEscapesTheListsNames) {
    // ESC ] 0 ; x BEL is the sequence that sets a terminal's title.
    const RunResult result = checkList("2019/1/1,元日\n2019/6/1,\x1b]0;x\x07\n");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Out.find("2019/6/1 \\x1b]0;x\\x07: not a holiday by the rules (line 2)\n"),
              String::npos)
        << result.Out;
}

// The settings folders the command looks in, the test's own (set before any test runs it).
struct TSettingsFolders {
    String User, System;
    TSettingsFolders() : User(tempPath("config-home")), System(tempPath("config-system")) {
        for (const String& folder : {User, System}) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder + "/wz-date-entry");
        }
        ::setenv("XDG_CONFIG_HOME", User.c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", System.c_str(), 1);
    }
    ~TSettingsFolders() {
        std::filesystem::remove_all(User);
        std::filesystem::remove_all(System);
    }
    String UserFile(const char* name) const { return User + "/wz-date-entry/" + name; }
    String SystemFile(const char* name) const { return System + "/wz-date-entry/" + name; }
};
// Built before the tests start, so those further up have it too; without it they would read the
// settings of whoever runs them.
const TSettingsFolders settingsFolders;

// The rules' 2027 as the published list writes it, with 15 January added, 文化の日 removed and
// 海の日 moved from 19 to 23 July.
String changed2027List() {
    String list = "国民の祝日・休日月日,国民の祝日・休日名称\r\n";
    // --rules-only keeps the result independent of a list that lies in the settings folders.
    for (String line : lines(run({"--rules-only", "--format", "csv", "2027"}).Out)) {
        line.pop_back(); // the CR
        if (line.starts_with("国民") || line.starts_with("2027/11/3,"))
            continue;
        if (line == "2027/7/19,海の日")
            line = "2027/7/23,海の日";
        list += line + "\r\n";
        if (line.starts_with("2027/1/11,"))
            list += "2027/1/15,新しい祝日\r\n";
    }
    return list;
}

// The lines of Old that New lacks (-) and of New that Old lacks (+).
std::vector<String> lineDifferences(const String& Old, const String& New) {
    std::vector<String> a = lines(Old), b = lines(New), differences;
    for (const String& line : a)
        if (std::find(b.begin(), b.end(), line) == b.end())
            differences.push_back("-" + line);
    for (const String& line : b)
        if (std::find(a.begin(), a.end(), line) == a.end())
            differences.push_back("+" + line);
    return differences;
}

TEST(WzHolidays, AListInTheSettingsFoldersDecidesTheYearsItCovers) {
    const String rules = run({"2026", "2028"}).Out;
    ASSERT_EQ(lines(rules).size(), 18u + 17u + 16u);
    const String list = changed2027List();
    writeFile(settingsFolders.SystemFile("holidays.csv"), shiftJisByIconv(list));
    const std::vector<String> changes{"-2027-07-19\t海の日", "-2027-11-03\t文化の日",
                                      "+2027-01-15\t新しい祝日", "+2027-07-23\t海の日"};
    // The list covers 2027 alone, so the only differences are in that year, and 2026 and 2028
    // still follow the rules.
    const RunResult system = run({"2026", "2028"});
    EXPECT_EQ(system.ExitCode, 0);
    EXPECT_EQ(system.Err, "");
    EXPECT_EQ(lineDifferences(rules, system.Out), changes) << "the system's list";
    EXPECT_EQ(run({"--rules-only", "2026", "2028"}).Out, rules);

    // One day is enough to cover 2027: the rest of the year is filled in neither from the rules
    // nor from the system's list.
    writeFile(settingsFolders.UserFile("holidays.csv"), "2027/1/1,元日\n");
    EXPECT_EQ(run({"2027"}).Out, "2027-01-01\t元日\n") << "the user's list comes first";
    const String named = tempPath("named.csv");
    writeFile(named, list);
    // A list named on the command line goes before both folders, the user's one-day list included.
    EXPECT_EQ(lineDifferences(rules, run({"--holidays", named, "2026", "2028"}).Out), changes);

    // --check compares with the rules, whatever the settings say.
    const RunResult check = run({"--check", named});
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_EQ(check.Out, "2027/1/15 新しい祝日: not a holiday by the rules (line 4)\n"
                         "2027/7/19 海の日: missing from the list\n"
                         "2027/7/23 海の日: not a holiday by the rules (line 13)\n"
                         "2027/11/3 文化の日: missing from the list\n");
    std::remove(named.c_str());
    std::remove(settingsFolders.UserFile("holidays.csv").c_str());
    std::remove(settingsFolders.SystemFile("holidays.csv").c_str());
}

TEST(WzHolidays, DaysOffAreListedBesideTheHolidaysWithTheirKind) {
    const String days = settingsFolders.UserFile("days-off.tsv");
    // A run from one date to another with its name, then a weekly rule for Wednesdays. The run
    // starts in 2026, so the listing of 2027 shows only its part from 1 to 3 January.
    writeFile(days, "2026-12-29\t2027-01-03\t年末年始\n毎週水曜日\t定休日\n");
    EXPECT_EQ(run({"2027"}).Out, run({"--rules-only", "2027"}).Out) << "only when asked";
    const RunResult result = run({"--days-off", "2027"});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const std::vector<String> out = lines(result.Out);
    ASSERT_GT(out.size(), 6u);
    EXPECT_EQ(std::vector<String>(out.begin(), out.begin() + 6),
              (std::vector<String>{"2027-01-01\t元日\t祝日", "2027-01-01\t年末年始\t休業日",
                                   "2027-01-02\t年末年始\t休業日", "2027-01-03\t年末年始\t休業日",
                                   "2027-01-06\t定休日\t休業日", "2027-01-11\t成人の日\t祝日"}));
    // The Wednesdays run from 6 January to 29 December: 357 days apart are 51 weeks, hence 52 of
    // them.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const String& l) { return l.ends_with("\t定休日\t休業日"); }),
              52);
    EXPECT_EQ(out.back(), "2027-12-29\t定休日\t休業日");
    const String other = tempPath("other.tsv");
    writeFile(other, "2027-08-13\tお盆\n");
    // The header takes 77 bytes and the line for 1 January 43, CR LF included, so 120 bytes are
    // exactly these two lines.
    EXPECT_EQ(
        run({"--days-off-file", other, "--format", "csv", "--era", "2027"}).Out.substr(0, 120),
        String("国民の祝日・休日月日,国民の祝日・休日名称,種別,和暦\r\n"
               "2027/1/1,元日,祝日,令和9年1月1日\r\n")
            .substr(0, 120));
    // 11 August 2027 is a Wednesday, yet no 定休日 stands between the two lines: the named file takes
    // the place of days-off.tsv in the settings folder, and works without --days-off.
    const RunResult august = run({"--days-off-file", other, "2027"});
    EXPECT_NE(august.Out.find("2027-08-11\t山の日\t祝日\n2027-08-13\tお盆\t休業日\n"), String::npos)
        << august.Out;
    std::remove(other.c_str());
    std::remove(days.c_str());
}

// A file of the settings folders that cannot be used is told, and the rules list in its place;
// a file named on the command line that cannot be used ends the command.
TEST(WzHolidays, ABadFileSaysWhichLine) {
    const String found = settingsFolders.UserFile("holidays.csv");
    writeFile(found, "2027/1/1,元日\n2027/2/30,どこにもない日\n");
    // Status 0 although the file is refused: one bad line drops the whole list, the valid 1
    // January too, and the rules take over.
    const RunResult result = run({"2027"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Out, run({"--rules-only", "2027"}).Out);
    EXPECT_EQ(result.Err, "wz-holidays: " + found +
                              ": line 2: '2027/2/30' is not a day that exists; the holidays "
                              "follow the built-in rules\n");
    const String named = tempPath("bad-days.tsv");
    writeFile(named, "2027-01-05\t2027-01-04\n");
    // --rules-only leaves out the bad holidays.csv, still in place, so its message does not mix
    // with the one expected here.
    const RunResult bad = run({"--rules-only", "--days-off-file", named, "2027"});
    EXPECT_EQ(bad.ExitCode, 2);
    EXPECT_EQ(bad.Out, "");
    EXPECT_EQ(bad.Err, "wz-holidays: " + named +
                           ": line 1: the run ends on 2027/1/4, before it starts on 2027/1/5; no "
                           "office days off are shown\n");
    std::remove(named.c_str());
    std::remove(found.c_str());
}

} // namespace
