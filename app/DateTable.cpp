#include "app/DateTable.h"

#include "platform/rtl/QuotedText.h"

#include "platform/rtl/DateParser.h"
#include "platform/rtl/FormatDateTime.h"

const char* const DateTableHeader = "開始年月日\t終了年月日";

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* cellFormat = "yyyy年MM月dd日";

// Malformed bytes decode as U+FFFD and encode back as other bytes; well-formed text comes back
// as it was.
bool isUtf8(std::string_view text) {
    return CodePointsToUtf8(Utf8ToCodePoints(text)) == text;
}

void checkText(const std::vector<String>& cells, int line) {
    for (const String& cell : cells)
        if (cell.find('\0') != String::npos || !isUtf8(cell))
            throw EDateTableError(line, "line " + IntToStr(line) + " is not UTF-8 text");
}

// Cells past the second may be present, as a spreadsheet pads a line, but must be empty.
void checkCellCount(const std::vector<String>& cells, int line) {
    for (std::size_t i = 2; i < cells.size(); ++i)
        if (!cells[i].empty())
            throw EDateTableError(line, "line " + IntToStr(line) +
                                            " has more than two cells: a start and an end date");
}

String dateCell(const String& text, int line) {
    String cell;
    if (!TryDateCell(text, cell))
        throw EDateTableError(
            line, "line " + IntToStr(line) + ": " + ShortQuotedText(text) + " is not a date", text);
    return cell;
}

} // namespace

std::vector<std::vector<String>> SplitTabSeparated(std::string_view Text) {
    std::vector<std::vector<String>> lines;
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        std::vector<String>& cells = lines.emplace_back();
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;
             line.remove_prefix(tab + 1))
            cells.emplace_back(line.substr(0, tab));
        cells.emplace_back(line);
    }
    return lines;
}

String DateCellText(TDateTime Date) {
    return FormatDateTime(cellFormat, Date);
}

bool TryDateCell(std::string_view Text, String& Cell, String* Refusal) {
    if (Text.find_first_not_of(" \t") == std::string_view::npos) {
        Cell.clear();
        return true;
    }
    TDateTime date = 0;
    String refusal;
    if (!TryParseDate(Text, date, refusal)) {
        if (Refusal)
            *Refusal = refusal;
        return false;
    }
    Cell = DateCellText(date);
    return true;
}

String DateTableText(const TDateRows& Rows) {
    std::size_t count = Rows.size();
    while (count > 0 && Rows[count - 1].Empty())
        --count;
    String text = String(DateTableHeader) + "\n";
    for (std::size_t i = 0; i < count; ++i)
        text += Rows[i].Start + "\t" + Rows[i].End + "\n";
    return text;
}

TDateRows ReadDateTable(std::string_view Text) {
    if (Text.starts_with(byteOrderMark))
        Text.remove_prefix(byteOrderMark.size());
    const std::vector<std::vector<String>> lines = SplitTabSeparated(Text);
    if (lines.empty())
        return {};
    const std::vector<String>& header = lines.front();
    checkText(header, 1);
    if (header.size() < 2 || header[0] != "開始年月日" || header[1] != "終了年月日")
        throw EDateTableError(1, "line 1 is not the header '開始年月日<TAB>終了年月日'");
    checkCellCount(header, 1);
    TDateRows rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::vector<String>& cells = lines[i];
        checkText(cells, line);
        checkCellCount(cells, line);
        TDateRow& row = rows.emplace_back();
        row.Start = dateCell(cells[0], line);
        if (cells.size() > 1)
            row.End = dateCell(cells[1], line);
    }
    while (!rows.empty() && rows.back().Empty())
        rows.pop_back();
    return rows;
}
