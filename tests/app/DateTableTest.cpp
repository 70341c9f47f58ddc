// The dates as tab-separated text: what is written, and what reading takes and refuses.

#include "app/DateTable.h"

#include <gtest/gtest.h>

// Tables of cases are put through the writer and two readers. ReadDateTable is strict and throws
// an EDateTableError at the first line it refuses, while ReadDateTableLines keeps what it can and
// collects such errors. Both give dates in the padded 年月日 form, whatever form they were read in.
TEST(DateTable, WritesTheHeaderAndTheRowsUpToTheLastWithADate) {
    const TDateRows rows{
        {"2019年01月04日", "2019年01月20日"}, {"", ""}, {"", "2020年02月29日"}, {"", ""}, {"", ""}};
    // Of the five rows three are written. The empty second row stays as a lone tab, because
    // dropping it would move the row after it; the two empty rows at the end go.
    EXPECT_EQ(DateTableText(rows), "開始年月日\t終了年月日\n"
                                   "2019年01月04日\t2019年01月20日\n"
                                   "\t\n"
                                   "\t2020年02月29日\n");
    EXPECT_EQ(DateTableText({}), "開始年月日\t終了年月日\n");
    EXPECT_EQ(ReadDateTable(DateTableText(rows)), TDateRows(rows.begin(), rows.begin() + 3))
        << "what is written reads back";
}

// What a spreadsheet may make of the file when it saves it again.
TEST(DateTable, ReadsWhatASpreadsheetWritesBack) {
    // Empty text and a bare header both mean no dates. A byte order mark, CRLF line ends, spaces
    // around a date and surplus empty cells are accepted, and a missing second cell reads as
    // empty. Blank lines at the end make no rows, but one before a date keeps its place as an
    // empty row.
    const struct {
        const char* Text;
        TDateRows Rows;
    } cases[] = {
        {"", {}},
        {"開始年月日\t終了年月日", {}},
        {"\xEF\xBB\xBF開始年月日\t終了年月日\r\n2019/1/4\t2019-01-20\r\n",
         {{"2019年01月04日", "2019年01月20日"}}},
        {"開始年月日\t終了年月日\t\n2019年01月04日\n\n\n", {{"2019年01月04日", ""}}},
        {"開始年月日\t終了年月日\n\t\t\t\n 2019年01月04日 \t", {{"", ""}, {"2019年01月04日", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadDateTable(c.Text), c.Rows) << c.Text;
}

TEST(DateTable, RefusesTextThatIsNoTableOfDatesNamingTheLine) {
    const String header = "開始年月日\t終了年月日\n";
    const String sixRows = header + "2019年01月04日\t\n\t\n\t\n\t\n\t\n";
    const struct {
        String Text;
        int Line;
        const char* Says;
    } cases[] = {
        {"2019年01月04日\t2019年01月05日\n", 1, "header"},
        {"開始年月日\n", 1, "header"},
        {sixRows + "2019年13月01日\t\n", 7, "'2019年13月01日' is not a date"},
        {sixRows + "\t2019年02月30日\n", 7, "is not a date"},
        {sixRows + "2019年01月  日\t\n", 7, "is not a date"},
        {header + "2019年01月04日\t2019年01月05日\tmemo\n", 2, "more than two cells"},
        {header + String("\x89PNG\r\n\x1a\n\0\0", 10), 2, "not UTF-8"},
        {header + "\xff\xfe\t\n", 2, "not UTF-8"},
        {String("\0\0\0\0", 4), 1, "not UTF-8"},
    };
    for (const auto& c : cases) {
        try {
            ReadDateTable(c.Text);
            ADD_FAILURE() << "read: " << c.Text;
        } catch (const EDateTableError& e) {
            EXPECT_EQ(e.Line(), c.Line) << c.Text;
            EXPECT_NE(e.Message().find(c.Says), String::npos) << e.Message();
            // The number is checked in the message as well as in Line(), because the message is
            // what a user gets to see.
            EXPECT_NE(e.Message().find("line " + IntToStr(c.Line)), String::npos) << e.Message();
        }
    }
}

TEST(DateTable, SplitsLinesAndCellsAsTheClipboardCarriesThem) {
    using TLines = std::vector<std::vector<String>>;
    EXPECT_EQ(SplitTabSeparated(""), TLines{});
    EXPECT_EQ(SplitTabSeparated("a"), (TLines{{"a"}}));
    // CRLF ends a line as LF does. A blank line is one empty cell rather than no cells, and a tab
    // at the end of a line opens a last, empty cell.
    EXPECT_EQ(SplitTabSeparated("a\tb\r\n\nc\t"), (TLines{{"a", "b"}, {""}, {"c", ""}}));
    EXPECT_EQ(SplitTabSeparated("a\n"), (TLines{{"a"}})) << "a final line end starts no line";
}

namespace {

// Every line that is a row of dates is read; the others are named, and keep their places.
TEST(DateTable, ReadsEveryGoodLineOfADamagedFileAndNamesTheOthers) {
    const String header = "開始年月日\t終了年月日\n";
    const struct {
        String Text;
        TDateRows Rows;
        std::vector<int> Damaged;
        bool IsDateTable;
    } cases[] = {
        {header + "2019/02/28\t\n2019/02/30\t\n2019/03/01\t2019/03/02\n",
         {{"2019年02月28日", ""}, {"", ""}, {"2019年03月01日", "2019年03月02日"}},
         {3},
         true},
        {header + "2019/01/04\tmemo\n\xff\t\n2019/01/05\t\ta\n",
         {{"2019年01月04日", ""}, {"", ""}, {"2019年01月05日", ""}},
         {2, 3, 4},
         true},
        {header + "2019/13/01\n", {}, {2}, true},
        {"2019/01/04\t2019/01/05\n", {{"2019年01月04日", "2019年01月05日"}}, {1}, true},
        {"# notes\nbuy milk\n", {}, {1, 2}, false},
        {String("\x89PNG\r\n\x1a\n\0\0", 10), {}, {1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TDateTableRead read = ReadDateTableLines(c.Text);
        EXPECT_EQ(read.Rows, c.Rows);
        std::vector<int> damaged;
        for (const EDateTableError& e : read.Damaged)
            damaged.push_back(e.Line());
        EXPECT_EQ(damaged, c.Damaged);
        EXPECT_EQ(read.IsDateTable(), c.IsDateTable);
    }
    // One error carries both wordings, and each quotes the cell as it stood in the file, not in
    // the padded form.
    const TDateTableRead read = ReadDateTableLines(header + "2019/02/30\t\n");
    ASSERT_EQ(read.Damaged.size(), 1u);
    EXPECT_EQ(read.Damaged[0].Message(), "line 2: '2019/02/30' is not a date");
    EXPECT_EQ(read.Damaged[0].Japanese(),
              "「2019/02/30」は日付ではありません（2019年に2月30日はありません）");
}

} // namespace

namespace {

// What spreadsheets and scripts are handed: ISO dates, and an HTML table carrying each day.
TEST(DateTable, WritesDatesAsIsoAndAsAnHtmlTableForSpreadsheets) {
    // Only a complete date is rewritten. Other text comes back as it was, so headers can go
    // through the same function.
    EXPECT_EQ(IsoDateCell("2019年01月04日"), "2019-01-04");
    EXPECT_EQ(IsoDateCell("2019年01月  日"), "2019年01月  日") << "a date still being typed";
    EXPECT_EQ(IsoDateCell("開始年月日"), "開始年月日");
    EXPECT_EQ(IsoDateCell(""), "");
    EXPECT_EQ(DateTableIsoText({{"2019年01月04日", ""}, {"", "2019年01月20日"}}),
              "開始年月日\t終了年月日\n2019-01-04\t\n\t2019-01-20\n");
    // sdval is the day count from 1899-12-30, which is therefore 0; 2019-01-04 is 43469. Cells
    // that are no date are escaped as text, and a row gets as many cells as it was given.
    EXPECT_EQ(
        DateCellsHtml({{"開始年月日", "a<b&\"c\""}, {"2019年01月04日", ""}, {"1899年12月30日"}}),
        "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
        "<tr><td>開始年月日</td><td>a&lt;b&amp;&quot;c&quot;</td></tr>\n"
        "<tr><td sdval=\"43469\" sdnum=\"1033;0;YYYY-MM-DD\">2019-01-04</td><td></td></tr>\n"
        "<tr><td sdval=\"0\" sdnum=\"1033;0;YYYY-MM-DD\">1899-12-30</td></tr>\n"
        "</table></body></html>\n");
}

} // namespace
