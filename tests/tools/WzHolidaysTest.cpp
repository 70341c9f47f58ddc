#include "platform/rtl/String.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

struct RunResult {
    int ExitCode;
    String Out, Err;
};

String readFile(const String& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the command with `arguments` as they stand (no shell between), its output into `outPath`
// (a temporary file when empty) and its errors into a temporary file.
RunResult run(const std::vector<String>& arguments, const String& outPath = "") {
    const String base = testing::TempDir() + "wz-holidays-" + IntToStr(getpid());
    const String out = outPath.empty() ? base + ".out" : outPath;
    const String err = base + ".err";
    std::vector<char*> argv{const_cast<char*>(WZ_HOLIDAYS_PROGRAM)};
    for (const String& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        ADD_FAILURE() << "cannot run " << WZ_HOLIDAYS_PROGRAM;
    RunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                     outPath.empty() ? readFile(out) : "", readFile(err)};
    if (outPath.empty())
        std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

std::vector<String> lines(const String& text) {
    std::vector<String> result;
    std::istringstream in(text);
    for (String line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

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
        ASSERT_GT(line.size(), 11u) << line;
        EXPECT_EQ(line[4], '-') << line;
        EXPECT_EQ(line[7], '-') << line;
        EXPECT_EQ(line[10], '\t') << line;
        EXPECT_EQ(line.find('\t', 11), String::npos) << line;
        if (i > 0) {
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
    const std::vector<String> cases[] = {
        {},     {"2019", "2020", "2021"}, {"abc"},      {"2019x"},    {"0"},           {"10000"},
        {"-5"}, {"2020", "2019"},         {"2019", ""}, {"", "2019"}, {"2019", "abc"}, {"--year"}};
    for (const std::vector<String>& arguments : cases) {
        const RunResult result = run(arguments);
        EXPECT_EQ(result.ExitCode, 2) << result.Err;
        EXPECT_EQ(result.Out, "") << result.Err;
        const std::vector<String> err = lines(result.Err);
        ASSERT_EQ(err.size(), 1u) << result.Err;
        EXPECT_EQ(err[0].rfind("wz-holidays: ", 0), 0u) << err[0];
        EXPECT_NE(err[0].find("usage: wz-holidays YEAR | wz-holidays FIRST LAST"), String::npos)
            << err[0];
    }
    EXPECT_EQ(run({"2020", "2019"}).Err, "wz-holidays: FIRST (2020) is after LAST (2019); usage: "
                                         "wz-holidays YEAR | wz-holidays FIRST LAST\n");
}

TEST(WzHolidays, Help) {
    const RunResult result = run({"--help"});
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.rfind("usage: wz-holidays YEAR\n", 0), 0u) << result.Out;
}

// An argument is echoed in quotes with its control characters escaped, so that the error stays
// one line and sends nothing raw to the terminal.
TEST(WzHolidays, UsageErrorsQuoteControlCharacters) {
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
        EXPECT_EQ(err[0], String("wz-holidays: ") + c.Quoted +
                              " is not a year from 1 to 9999; usage: wz-holidays YEAR | "
                              "wz-holidays FIRST LAST")
            << c.Quoted;
    }
}

// Output that cannot be written is an error with a message, for the help as for the list (a short
// list fails only when the buffer is flushed at the end, a long one on a block's write).
TEST(WzHolidays, AWriteFailureIsReported) {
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
}

} // namespace
