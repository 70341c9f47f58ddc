// The holiday source above the rules: a published list that decides the years it covers and
// nothing else, the office's days off, the two files they are read from (every way a line or a
// file can be wrong), and the files read again when they change.

#include "components/holidays/DaysOffFile.h"
#include "components/holidays/HolidayListFile.h"
#include "components/holidays/THolidayFiles.h"
#include "components/holidays/TextEncoding.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The rules' holidays of 2027 as the published list writes them, with one day added (15
// January), one removed (文化の日) and one moved (海の日 from 19 to 23 July).
String changed2027List() {
    String text = String(HolidayListHeader) + "\r\n";
    // The list is built from the rules themselves, so it differs from them by the three edits
    // below and by nothing else.
    ForEachHolidayOfYear(2027, [&](int month, int day, const String& name) {
        // This return leaves the callback, not the function: 3 November gets no line and the walk
        // goes on to the next holiday.
        if (month == 11 && day == 3)
            return;
        // The parameter is a copy, so changing it moves the written date alone: the name given for
        // 19 July goes out as 2027/7/23.
        if (month == 7 && day == 19)
            day = 23;
        text += "2027/" + IntToStr(month) + "/" + IntToStr(day) + "," + name + "\r\n";
        // The extra day follows the line for 11 January, which keeps the list in date order.
        if (month == 1 && day == 11)
            text += "2027/1/15,新しい祝日\r\n";
    });
    return text;
}

// Takes raw bytes, so the same helper serves lists in either encoding and with either line ending.
// A list that cannot be read raises EDayFileError out of here and fails the calling test.
THolidaySource sourceOfList(std::string_view Bytes) {
    std::vector<std::pair<TDateTime, String>> days;
    for (TListedHoliday& holiday : ReadHolidayList(Bytes))
        days.emplace_back(holiday.Date, holiday.Name);
    THolidaySource source;
    source.SetHolidayList(THolidayList(std::move(days)));
    return source;
}

// Every day of 2026 to 2028 on which the source and the rules differ: "date name|-".
std::map<String, String> differencesFromRules(const THolidaySource& source) {
    std::map<String, String> differences;
    // A TDateTime counts days, so adding 1 steps to the next midnight. The years on both sides of
    // 2027 are walked too, so a list that spilled over into a year it does not cover would show up
    // here.
    for (TDateTime d = EncodeDate(2026, 1, 1); d <= EncodeDate(2028, 12, 31); d += 1) {
        String byList, byRules;
        const bool listed = source.IsHoliday(d, byList);
        const bool ruled = IsHoliday(d, byRules);
        // The names count as well as the answers: a day that both call a holiday, but under
        // different names, is a difference and is entered under the source's name.
        if (listed != ruled || byList != byRules)
            differences[FormatDateTime("yyyy-mm-dd", d)] = listed ? byList : "-";
    }
    return differences;
}

TEST(HolidaySource, AListChangesExactlyItsOwnDaysOfTheYearsItCovers) {
    // The whole maps are compared, so one unexpected difference fails as surely as a missing one.
    // The move of 海の日 takes two entries: 19 July is lost and 23 July gained.
    const std::map<String, String> expected{{"2027-01-15", "新しい祝日"},
                                            {"2027-07-19", "-"},
                                            {"2027-07-23", "海の日"},
                                            {"2027-11-03", "-"}};
    const String utf8 = changed2027List();
    EXPECT_EQ(differencesFromRules(sourceOfList(utf8)), expected) << "UTF-8, CRLF";
    String lf = utf8;
    // Dropping the carriage returns turns each CRLF into a bare LF and leaves the rest of the
    // bytes as they were.
    std::erase(lf, '\r');
    EXPECT_EQ(differencesFromRules(sourceOfList(lf)), expected) << "UTF-8, LF";
    EXPECT_EQ(differencesFromRules(sourceOfList(Utf8ToShiftJis(utf8))), expected) << "Shift_JIS";
}

TEST(HolidaySource, AListedYearHasTheListsNamesAndOrder) {
    // The list has no header line and gives May before January. Both are accepted, and the walk
    // below still comes out in date order.
    const THolidaySource source = sourceOfList("2027/5/4,休日\n2027/1/1,元日\n");
    std::vector<String> listed;
    source.ForEachHolidayOfYear(2027, [&](int month, int day, const String& name) {
        listed.push_back(IntToStr(month) + "/" + IntToStr(day) + " " + name);
    });
    EXPECT_EQ(listed, (std::vector<String>{"1/1 元日", "5/4 休日"}));
    int rules2026 = 0;
    source.ForEachHolidayOfYear(2026, [&](int, int, const String&) { ++rules2026; });
    EXPECT_EQ(rules2026, 18) << "a year the list does not cover keeps the rules";
    String name = "x";
    // 11 January 2027 is a holiday by the rules, but the list covers 2027 and leaves it out, so
    // the list decides. The name starts as "x" to show that a negative answer clears it.
    EXPECT_FALSE(source.IsHoliday(EncodeDate(2027, 1, 11), name));
    EXPECT_EQ(name, "");
    // NaN is no day at all. The answer has to be a plain false, since an exception would fail the
    // test.
    EXPECT_FALSE(source.IsHoliday(std::nan(""), name)) << "never raises";
}

struct TDayOffCase {
    TDateTime Date;
    const char* Name; // nullptr: a working day
};

void expectDaysOff(const TDaysOff& days, const std::vector<TDayOffCase>& cases) {
    for (const TDayOffCase& c : cases) {
        SCOPED_TRACE(FormatDateTime("yyyy-mm-dd", c.Date));
        // A leftover name would be seen: the lookup must overwrite "x" with the day's name, or
        // with an empty string on a working day.
        String name = "x";
        EXPECT_EQ(days.IsDayOff(c.Date, name), c.Name != nullptr);
        EXPECT_EQ(name, c.Name ? c.Name : "");
    }
}

TEST(DaysOff, DaysRunsAcrossTheYearsEndAndWeekdays) {
    // The text mixes LF and CRLF, dashes and slashes, leading blanks, and lines with and without a
    // name. 2 January 2027 is matched three times, by the run, by its being a Saturday and by the
    // last line, and takes the name of the run.
    const TDaysOff days = ReadDaysOff("# office days off\n"
                                      "\n"
                                      "2026-12-29\t2027-01-03\t年末年始\r\n"
                                      "2027-01-04\t仕事始め休業\n"
                                      "  2027/8/13\n"
                                      "毎週水曜日\t定休日\n"
                                      "saturday\n"
                                      "2027-01-02\t上書きされない\n");
    expectDaysOff(days, {
                            {EncodeDate(2026, 12, 28), nullptr},
                            {EncodeDate(2026, 12, 29), "年末年始"},
                            {EncodeDate(2026, 12, 31), "年末年始"},
                            {EncodeDate(2027, 1, 1), "年末年始"},
                            {EncodeDate(2027, 1, 2), "年末年始"}, // the first line given wins
                            {EncodeDate(2027, 1, 3), "年末年始"},
                            {EncodeDate(2027, 1, 4), "仕事始め休業"},
                            {EncodeDate(2027, 1, 5), nullptr},
                            {EncodeDate(2027, 1, 6), "定休日"}, // a Wednesday
                            {EncodeDate(2027, 1, 9), "休業日"}, // a Saturday, no name given
                            {EncodeDate(2027, 8, 13), "休業日"},
                            {EncodeDate(1990, 1, 3), "定休日"},  // every year's Wednesdays
                            {EncodeDate(2027, 12, 30), nullptr}, // the run is of one year only
                        });
    // Each spelling stands alone without a newline at its end, so this also covers a last line
    // that is not terminated. 6 January 2027 is a Wednesday, the 7th a Thursday.
    for (const char* weekday : {"毎週水曜日", "水曜日", "水曜", "Wednesday", "WED"})
        expectDaysOff(ReadDaysOff(weekday),
                      {{EncodeDate(2027, 1, 6), "休業日"}, {EncodeDate(2027, 1, 7), nullptr}});
    // A file of comments and blank lines is a valid empty calendar, whereas a holiday list without
    // a holiday is refused.
    EXPECT_TRUE(ReadDaysOff("# nothing yet\n\n").Empty());
}

TEST(DaysOff, ALongRunIsFoundAmongShortOnes) {
    TDaysOff days;
    for (int d = 1; d <= 28; ++d)
        days.AddDays(EncodeDate(2027, 2, d), EncodeDate(2027, 2, d), "短い");
    // The long run starts seven years before the short ones. For 10 March 2027 the nearest earlier
    // start is 28 February, a run already over, so a lookup that stopped at the nearest start
    // would miss the long one. On 10 February both match and the short one, added first, gives the
    // name.
    days.AddDays(EncodeDate(2020, 1, 1), EncodeDate(2030, 1, 1), "長い");
    expectDaysOff(days, {{EncodeDate(2027, 2, 10), "短い"},
                         {EncodeDate(2027, 3, 10), "長い"},
                         {EncodeDate(2030, 1, 2), nullptr}});
}

// Line counts from 1; 0 stands for a fault of the file as a whole, such as a list with no holiday
// in it.
struct TBadFileCase {
    String Bytes;
    int Line;
    const char* Problem;
    const char* JapaneseProblem;
};

// Works for either reader, passed in as a callable. The line and both wordings must match exactly,
// so changing a message means changing its case here.
template <class Read> void expectRefused(Read read, const std::vector<TBadFileCase>& cases) {
    for (const TBadFileCase& c : cases) {
        SCOPED_TRACE(c.Bytes);
        try {
            read(c.Bytes);
            // Reached only when the reader accepted the bytes. An exception of another type is not
            // caught here and fails the test by itself.
            ADD_FAILURE() << "read without a fault";
        } catch (const EDayFileError& e) {
            EXPECT_EQ(e.Line(), c.Line);
            EXPECT_EQ(e.Problem(), c.Problem);
            EXPECT_EQ(e.JapaneseProblem(), c.JapaneseProblem);
        }
    }
}

TEST(DaysOff, EveryKindOfBadLineIsRefusedWithItsLine) {
    // Good lines, and in one case a comment, stand before some of the bad ones to show that they
    // are counted too. Text shaped like a date is told apart from other text: 2027-02-30 does not
    // exist, while 仕事始め is not a date. The escape character comes back as visible \x1b, so a
    // message cannot pass control codes on to a terminal.
    expectRefused(
        [](std::string_view bytes) { ReadDaysOff(bytes); },
        {
            {"# ok\n仕事始め\t2027-01-04\n", 2, "'仕事始め' is not a date",
             "「仕事始め」は日付ではありません"},
            {"2027-02-30\t休み\n", 1, "'2027-02-30' is not a day that exists",
             "「2027-02-30」という日はありません"},
            {"2027-01-04\n2027-01-05\t2027-01-32\n", 2, "'2027-01-32' is not a day that exists",
             "「2027-01-32」という日はありません"},
            {"2027-01-05\t2027-01-03\t逆\n", 1,
             "the run ends on 2027/1/3, before it starts on 2027/1/5",
             "期間の終わり（2027/1/3）が始まり（2027/1/5）より前です"},
            {"2027-01-04\t休み\t余分\n", 1, "more fields than a day's date and its name",
             "項目が多すぎます（日付と名称まで）"},
            {"2027-01-04\t2027-01-05\t休み\t余分\n", 1,
             "more fields than a run's first and last date and its name",
             "項目が多すぎます（始まりと終わりの日付と名称まで）"},
            {"毎週水曜日\t定休日\t余分\n", 1, "more fields than a weekday and its name",
             "項目が多すぎます（曜日と名称まで）"},
            {"毎週水曜\t定休日\n毎週\n", 2, "'毎週' is not a date", "「毎週」は日付ではありません"},
            {"2027-01-04\n\xff\xfe\n", 2, "neither UTF-8 nor Shift_JIS",
             "文字コードが UTF-8 でも Shift_JIS でもありません"},
            {"\x1b[2J\n", 1, "'\\x1b[2J' is not a date", "「\\x1b[2J」は日付ではありません"},
        });
}

TEST(HolidayListFile, EveryKindOfBadLineIsRefusedWithItsLine) {
    const String header = String(HolidayListHeader) + "\r\n";
    expectRefused([](std::string_view bytes) { ReadHolidayList(bytes); },
                  {
                      {header + "2027/1/1,元日\r\n2027/2/30,x\r\n", 3,
                       "'2027/2/30' is not a day that exists", "「2027/2/30」という日はありません"},
                      {header + "元日,2027/1/1\r\n", 2, "'元日' is not a date",
                       "「元日」は日付ではありません"},
                      {header + "2027/1/1 元日\r\n", 2, "no comma between the date and the name",
                       "日付と名称の間にカンマがありません"},
                      {"2027/1/1,元日\n2027/01/01,元日\n", 2,
                       "2027/1/1 is listed already on line 1", "2027/1/1 は 1 行目にもあります"},
                      {header, 0, "no holiday is listed", "祝日が一つも書かれていません"},
                  });
}

// A folder of the test's own, removed at the end.
class HolidayFilesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        Folder = fs::path(testing::TempDir()) /
                 ("wz-holiday-files-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers under the same name are cleared first.
        fs::remove_all(Folder);
        fs::create_directories(Folder / "home" / "wz-date-entry");
        // The search path set below puts a relative entry before this folder. The tests expect the
        // system files to be found all the same.
        fs::create_directories(Folder / "system" / "wz-date-entry");
        ::setenv("XDG_CONFIG_HOME", (Folder / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", ("relative:" + (Folder / "system").string()).c_str(), 1);
    }
    void TearDown() override { fs::remove_all(Folder); }

    String Write(const fs::path& Path, std::string_view Bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before the path is returned. Binary mode writes them unchanged, and truncation
        // rewrites an existing file in place.
        std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
        return Path.string();
    }
    // Builds the path only; a test that wants the file there has to write it.
    String UserFile(std::string_view Name) const {
        return (Folder / "home" / "wz-date-entry" / Name).string();
    }
    String SystemFile(std::string_view Name) const {
        return (Folder / "system" / "wz-date-entry" / Name).string();
    }
    static bool HolidayOn(const THolidayFiles& files, TDateTime date, String& name) {
        return files.Source().IsHoliday(date, name);
    }

    fs::path Folder;
};

TEST_F(HolidayFilesTest, TheUsersFilesComeBeforeTheSystemsAndNoneIsNoFault) {
    // Empty paths name no file, so the two configuration folders are searched. Both are still
    // empty here, and the rules answer alone.
    THolidayFiles none("", "");
    EXPECT_TRUE(none.Refresh().empty());
    EXPECT_EQ(none.HolidaysPath(), "");
    String name;
    EXPECT_TRUE(HolidayOn(none, EncodeDate(2027, 11, 3), name));

    Write(SystemFile("holidays.csv"), "2027/1/15,全員の祝日\n");
    Write(SystemFile("days-off.tsv"), "2027-01-04\t全社休業\n");
    THolidayFiles system("", "");
    EXPECT_TRUE(system.Refresh().empty());
    EXPECT_EQ(system.HolidaysPath(), SystemFile("holidays.csv"));
    EXPECT_TRUE(HolidayOn(system, EncodeDate(2027, 1, 15), name));
    EXPECT_TRUE(system.Source().IsDayOff(EncodeDate(2027, 1, 4), name));
    EXPECT_EQ(name, "全社休業");

    Write(UserFile("holidays.csv"), "2027/1/18,わたしの祝日\n");
    THolidayFiles user("", "");
    EXPECT_TRUE(user.Refresh().empty());
    EXPECT_EQ(user.HolidaysPath(), UserFile("holidays.csv"));
    EXPECT_TRUE(HolidayOn(user, EncodeDate(2027, 1, 18), name));
    // The user's list replaces the system's and is not merged with it: 15 January, listed only in
    // the system's, is no holiday now.
    EXPECT_FALSE(HolidayOn(user, EncodeDate(2027, 1, 15), name));
    // Each of the two files is looked up separately, so a user's holiday list does not hide the
    // system's days off.
    EXPECT_EQ(user.DaysOffPath(), SystemFile("days-off.tsv"));

    // The user's list is still in place and covers 2027 without 3 November. That the day is a
    // holiday here shows that the list was left unused.
    THolidayFiles rulesOnly("", "", false, true);
    EXPECT_TRUE(rulesOnly.Refresh().empty());
    EXPECT_TRUE(HolidayOn(rulesOnly, EncodeDate(2027, 11, 3), name));
}

TEST_F(HolidayFilesTest, ABadFileIsNotUsedAndIsToldOnceWithItsLine) {
    const String list = Write(UserFile("holidays.csv"), "2027/1/1,元日\n2027/2/30,x\n");
    const String days = Write(UserFile("days-off.tsv"), "2027-01-05\t2027-01-03\n");
    // Kept to compare at the end: refreshing must leave a faulty file as the user wrote it.
    const String listBefore = (std::ostringstream() << std::ifstream(list).rdbuf()).str();
    THolidayFiles files("", "");
    const std::vector<TDayFileNotice> notices = files.Refresh();
    // An assertion that ends the test, because the entries are indexed below. The holiday list's
    // notice comes first, then that of the days off.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].Line, list +
                                   ": line 2: '2027/2/30' is not a day that exists; the holidays "
                                   "follow the built-in rules");
    EXPECT_EQ(notices[0].Message, "祝日の一覧 " + list +
                                      " の 2 行目を使えません：「2027/2/30」という日はありません。"
                                      "祝日は組み込みの規則で示します。");
    EXPECT_EQ(notices[1].Line, days + ": line 1: the run ends on 2027/1/3, before it starts on "
                                      "2027/1/5; no office days off are shown");
    // False because the file was found by the search; a path handed to the constructor gives true.
    EXPECT_FALSE(notices[1].NamedFile);
    String name;
    EXPECT_FALSE(HolidayOn(files, EncodeDate(2027, 1, 1), name) && name != "元日");
    // The good first line alone would have made the list cover 2027 and taken this day away. One
    // bad line therefore discards the whole file.
    EXPECT_TRUE(HolidayOn(files, EncodeDate(2027, 11, 3), name)) << "the rules, not half a list";
    EXPECT_TRUE(files.Source().DaysOff().Empty());
    EXPECT_TRUE(files.Refresh().empty()) << "told once, until the file changes";
    EXPECT_EQ((std::ostringstream() << std::ifstream(list).rdbuf()).str(), listBefore);
}

TEST_F(HolidayFilesTest, AFileThatIsNoSmallRegularFileIsRefusedWithoutWaiting) {
    // Opening a pipe for reading normally blocks until someone writes to it, and /dev/zero never
    // ends. The kind of file has to be settled before any reading, or this test would hang.
    const String fifo = (Folder / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit, and blank lines throughout, so the size is what gets it refused.
    const String large = Write(Folder / "large.csv", String(THolidayFiles::FileLimit + 1, '\n'));
    // A file asked for by name must exist, unlike one that is merely searched for.
    const String missing = (Folder / "missing.tsv").string();
    const struct {
        String Holidays, DaysOff, Problem;
    } cases[] = {
        {fifo, "", "it is not a regular file"},
        {"/dev/zero", "", "it is not a regular file"},
        {Folder.string(), "", "it is not a regular file"},
        {large, "", "it is larger than 1024 KiB"},
        {"", missing, "cannot read it: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Problem);
        THolidayFiles files(c.Holidays, c.DaysOff);
        const std::vector<TDayFileNotice> notices = files.Refresh();
        // The path left empty is searched for in empty folders and adds no notice, so the one
        // notice belongs to the named file.
        ASSERT_EQ(notices.size(), 1u);
        // Only the middle of the line is compared: the path before it and the consequence after it
        // depend on the case.
        EXPECT_NE(notices[0].Line.find(": " + c.Problem + "; "), String::npos) << notices[0].Line;
        EXPECT_TRUE(notices[0].NamedFile);
    }
}

TEST_F(HolidayFilesTest, AChangedFileIsReadAgainAtTheNextRefresh) {
    const String path = UserFile("days-off.tsv");
    // One object lives through the whole test, so each step below shows what a further Refresh
    // notices.
    THolidayFiles files("", "");
    EXPECT_TRUE(files.Refresh().empty());
    String name;
    const TDateTime day = EncodeDate(2027, 1, 4);
    EXPECT_FALSE(files.Source().IsDayOff(day, name));

    // The file did not exist when the object was made or first refreshed, so the search itself
    // must be repeated, not just the reading.
    Write(path, "2027-01-04\t初めの名前\n");
    EXPECT_TRUE(files.Refresh().empty());
    EXPECT_TRUE(files.Source().IsDayOff(day, name));
    EXPECT_EQ(name, "初めの名前");

    // Same size, and maybe the same second: the stamp's nanoseconds or its inode tell.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Both names are five characters of three bytes each, so the size stays the same. The file is
    // rewritten in place and keeps its inode, which leaves the time stamp to tell, and the pause
    // above moves that on.
    Write(path, "2027-01-04\t次の名前だ\n");
    EXPECT_TRUE(files.Refresh().empty());
    EXPECT_TRUE(files.Source().IsDayOff(day, name));
    EXPECT_EQ(name, "次の名前だ");

    // The run ends before it starts, so the file is refused. The days read from the earlier good
    // version are dropped with it.
    Write(path, "2027-01-04\t2027-01-01\n");
    EXPECT_EQ(files.Refresh().size(), 1u);
    EXPECT_FALSE(files.Source().IsDayOff(day, name)) << "a broken file shows no day";

    fs::remove(path);
    // Removal also clears the fault of the broken version: no notice comes, and the path is empty
    // again.
    EXPECT_TRUE(files.Refresh().empty()) << "a file gone is no fault";
    EXPECT_EQ(files.DaysOffPath(), "");
}

} // namespace
