/*
 * Pastes by working on a copy of the rows: the text is split into lines and cells, a header line
 * is dropped, the copy is lengthened to fit, and each cell is parsed straight into its place. Any
 * refusal throws, which discards the half-filled copy, so the caller gets all of the block or none
 * of it.
 */
#include "app/DateBlock.h"

#include "platform/rtl/QuotedText.h"

#include <algorithm>

namespace {

constexpr int dateColumns = 2;
// As much as the kept file may hold: a block of dates larger than that is no such block.
constexpr std::size_t largestPaste = 16 * 1024 * 1024;
const char* const columnNames[dateColumns] = {"開始年月日", "終了年月日"};

// Any column but 0 gives End, so callers must keep to 0 and 1.
String& cellOf(TDateRow& row, int column) {
    return column == 0 ? row.Start : row.End;
}

// A line's cells without the empty ones at its end, which a spreadsheet may pad a line with.
std::size_t usedCells(const std::vector<String>& cells) {
    std::size_t count = cells.size();
    while (count > 0 && cells[count - 1].empty())
        --count;
    return count;
}

} // namespace

TDateRows PasteDateBlock(const TDateRows& Rows, int Column, int Row, std::string_view Text) {
    if (Text.size() > largestPaste)
        throw EDateBlockError("貼り付けませんでした: クリップボードのテキストが大きすぎます（" +
                              IntToStr(largestPaste / (1024 * 1024)) + " MiB まで）。");
    std::vector<std::vector<String>> lines = SplitTabSeparated(Text);
    // Only an exact match of both names counts as the header; a block that was nothing but the
    // header is then refused as empty.
    if (Column == 0 && !lines.empty() && lines.front().size() >= 2 &&
        lines.front()[0] == columnNames[0] && lines.front()[1] == columnNames[1])
        lines.erase(lines.begin());
    if (lines.empty())
        throw EDateBlockError("貼り付ける日付がありません。");
    TDateRows pasted = Rows;
    // Never shortens: two lines pasted at Row 2 need 4 rows, and a grid of 10 stays at 10.
    pasted.resize(std::max(pasted.size(), static_cast<std::size_t>(Row) + lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A blank line counts as one empty cell, so it still acts on the cell at Column instead of
        // being skipped.
        const std::size_t used = std::max<std::size_t>(1, usedCells(lines[i]));
        const int gridRow = Row + static_cast<int>(i) + 1; // as the fixed column numbers it
        if (Column + used > dateColumns)
            throw EDateBlockError("貼り付けませんでした: " + IntToStr(static_cast<int>(i) + 1) +
                                  " 行目のセルが多すぎます（" + columnNames[Column] +
                                  "から右には日付の列が " + IntToStr(dateColumns - Column) +
                                  " つしかありません）。");
        for (std::size_t c = 0; c < used; ++c) {
            const int column = Column + static_cast<int>(c);
            String refusal;
            if (!TryDateCell(lines[i][c], cellOf(pasted[Row + i], column), &refusal))
                throw EDateBlockError("貼り付けませんでした: " + IntToStr(gridRow) + " 行目の" +
                                      columnNames[column] + "「" + ShortenedText(lines[i][c]) +
                                      "」は日付ではありません（" + refusal + "）。");
        }
    }
    return pasted;
}
