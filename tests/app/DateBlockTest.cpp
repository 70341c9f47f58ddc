// A block of cells from a spreadsheet pasted onto the dates: where it goes, and what it refuses.

#include "app/DateBlock.h"

#include <gtest/gtest.h>

namespace {

// The second row has no end date, so both a filled and an empty cell can be pasted over.
const TDateRows twoRows{{"2019年01月04日", "2019年01月20日"}, {"2019年02月01日", ""}};

} // namespace

TEST(DateBlock, GoesRightAndDownFromItsCellAddingRows) {
    // Column 0 is the start and 1 the end; Row counts from 0. Pasting at row 5 of two rows fills
    // rows 2 to 4 with empty ones, six in all. A heading line is skipped, and empty cells at a
    // line's end are padding: "\t\n" empties the start but leaves the end date alone.
    const struct {
        const char* What;
        int Column, Row;
        const char* Text;
        TDateRows Expected;
    } cases[] = {
        {"one cell", 1, 1, "2020/2/29", {twoRows[0], {"2019年02月01日", "2020年02月29日"}}},
        {"three lines from the second row",
         0,
         1,
         "2020/1/1\t2020/1/2\n令和2年1月3日\n\t2020-01-05\n",
         {twoRows[0],
          {"2020年01月01日", "2020年01月02日"},
          {"2020年01月03日", ""},
          {"", "2020年01月05日"}}},
        {"ragged: a short line leaves its other cell",
         0,
         0,
         "2020/1/1\n2020/1/2\t2020/1/3",
         {{"2020年01月01日", "2019年01月20日"}, {"2020年01月02日", "2020年01月03日"}}},
        {"an empty cell empties its cell", 0, 0, "\t\n", {{"", "2019年01月20日"}, twoRows[1]}},
        {"padding of a spreadsheet's line end",
         1,
         0,
         "2020/1/1\t\t\r\n",
         {{"2019年01月04日", "2020年01月01日"}, twoRows[1]}},
        {"the whole grid copied pastes back", 0, 0,
         "開始年月日\t終了年月日\n2019年01月04日\t2019年01月20日\n2019年02月01日\t\n", twoRows},
        {"past the last row",
         0,
         5,
         "2020/1/1",
         {twoRows[0], twoRows[1], {}, {}, {}, {"2020年01月01日", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteDateBlock(twoRows, c.Column, c.Row, c.Text), c.Expected) << c.What;
}

TEST(DateBlock, ABlockWithAnythingButDatesOrTooWidePastesNothing) {
    const struct {
        int Column, Row;
        String Text;
        String Says;
    } cases[] = {
        {0, 0, "2020/1/1\nmemo\n2020/1/3", "2 行目の開始年月日「memo」は日付ではありません"},
        {0, 1, "2020/1/1\t2020/2/30",
         "2 行目の終了年月日「2020/2/30」は日付ではありません（2020年に2月30日はありません）"},
        {0, 0, "2019年5月1日(木)", "（2019年5月1日は水曜日です（木曜日ではありません））"},
        {1, 0, "2020/1/1\t2020/1/2",
         "1 行目のセルが多すぎます（終了年月日から右には日付の列が 1 つ"},
        {0, 0, "2020/1/1\t2020/1/2\t2020/1/3", "セルが多すぎます"},
        {1, 0, "開始年月日\t終了年月日", "セルが多すぎます"},
        {0, 0, "", "貼り付ける日付がありません"},
        {0, 0, String(10 << 20, 'x'), "開始年月日「" + String(79, 'x') + "…」は日付ではありません"},
        {0, 0, String(17 << 20, '\n'), "クリップボードのテキストが大きすぎます（16 MiB まで）"},
    };
    for (const auto& c : cases) {
        try {
            PasteDateBlock(twoRows, c.Column, c.Row, c.Text);
            ADD_FAILURE() << "pasted: " << c.Text;
        } catch (const EDateBlockError& e) {
            // Says is a part of the message, so a row can check just the end of it.
            EXPECT_NE(e.Message().find(c.Says), String::npos) << e.Message();
        }
    }
}
