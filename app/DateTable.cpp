/*
 * Turns tab-separated text into rows of date cells and back, and writes the same cells as ISO text
 * or HTML. Reading goes from SplitTabSeparated through the checks on a line to TryDateCell, which
 * rewrites a date the parser takes into the one form the cells use. A check that fails throws
 * EDateTableError; ReadDateTableLines catches it, lists it and goes on to the next line, while
 * ReadDateTable throws the first one listed. The ISO and HTML writers parse the cell text again
 * with TryStrToDate. No state is kept between calls.
 */
#include "app/DateTable.h"

#include "platform/rtl/QuotedText.h"

#include "platform/rtl/DateConversion.h"
#include "platform/rtl/DateParser.h"
#include "platform/rtl/FormatDateTime.h"

#include <algorithm>
#include <optional>

const char* const DateTableHeader = "開始年月日\t終了年月日";

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* cellFormat = "yyyy年MM月dd日";

// Malformed bytes decode as U+FFFD and encode back as other bytes; well-formed text comes back
// as it was.
bool isUtf8(std::string_view text) {
    // A stray byte FF decodes as U+FFFD and comes back as EF BF BD, so the comparison fails. A
    // U+FFFD properly written in the text comes back unchanged and passes.
    return CodePointsToUtf8(Utf8ToCodePoints(text)) == text;
}

void checkText(const std::vector<String>& cells, int line) {
    // NUL is valid UTF-8, so the round trip would let it through; it needs its own test.
    for (const String& cell : cells)
        if (cell.find('\0') != String::npos || !isUtf8(cell))
            throw EDateTableError(line, "line " + IntToStr(line) + " is not UTF-8 text",
                                  "UTF-8 のテキストではありません");
}

// Cells past the second may be present, as a spreadsheet pads a line, but must be empty.
void checkCellCount(const std::vector<String>& cells, int line) {
    // "a<TAB>b<TAB><TAB>" splits into four cells and passes. A third cell holding one space does
    // not: blank is not empty here.
    for (std::size_t i = 2; i < cells.size(); ++i)
        if (!cells[i].empty())
            throw EDateTableError(line,
                                  "line " + IntToStr(line) +
                                      " has more than two cells: a start and an end date",
                                  "セルが 3 つ以上あります（開始年月日と終了年月日の 2 つまで）");
}

// The match is exact, so a space around a name makes the line no header. Further cells do not
// matter here; checkCellCount judges them afterwards.
bool isHeader(const std::vector<String>& cells) {
    return cells.size() >= 2 && cells[0] == "開始年月日" && cells[1] == "終了年月日";
}

// Each cell that is a date goes into the row; the first that is not is raised, after them.
void readCells(const std::vector<String>& cells, int line, TDateRow& row) {
    // Held back until both cells are read: with "abc" and "2019年01月04日", End is filled before
    // "abc" is raised.
    std::optional<EDateTableError> problem;
    const std::size_t count = std::min<std::size_t>(cells.size(), 2);
    for (std::size_t i = 0; i < count; ++i) {
        String refusal;
        // TryDateCell must stand left of the ||: it fills the second cell even when the first was
        // refused. With two bad cells, the first keeps its place as the problem.
        if (TryDateCell(cells[i], i == 0 ? row.Start : row.End, &refusal) || problem)
            continue;
        problem.emplace(
            line, "line " + IntToStr(line) + ": " + ShortQuotedText(cells[i]) + " is not a date",
            "「" + ShortenedText(cells[i], 40) + "」は日付ではありません（" + refusal + "）",
            cells[i]);
    }
    if (problem)
        throw *problem;
    // Comes last so that the row already has its dates when a surplus cell raises.
    checkCellCount(cells, line);
}

} // namespace

std::vector<std::vector<String>> SplitTabSeparated(std::string_view Text) {
    std::vector<std::vector<String>> lines;
    while (!Text.empty()) {
        const std::size_t end = Text.find('\n');
        std::string_view line = Text.substr(0, end);
        // The LF goes with its line, so "a\nb\n" gives two lines, while "a\n\nb" gives three, the
        // middle one with a single empty cell.
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        std::vector<String>& cells = lines.emplace_back();
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;
             line.remove_prefix(tab + 1))
            cells.emplace_back(line.substr(0, tab));
        // What follows the last tab is a cell even when empty, so a line has at least one cell and
        // "a<TAB>" has two.
        cells.emplace_back(line);
    }
    return lines;
}

String DateCellText(TDateTime Date) {
    return FormatDateTime(cellFormat, Date);
}

bool TryDateCell(std::string_view Text, String& Cell, String* Refusal) {
    // The search also finds nothing in an empty text, so empty and blank take the same way out.
    if (Text.find_first_not_of(" \t") == std::string_view::npos) {
        Cell.clear();
        return true;
    }
    TDateTime date = 0;
    String refusal;
    // On failure Cell is left as it was, which is how a refused cell stays empty in a new row.
    if (!TryParseDate(Text, date, refusal)) {
        if (Refusal)
            *Refusal = refusal;
        return false;
    }
    Cell = DateCellText(date);
    return true;
}

String DateTableText(const TDateRows& Rows) {
    // Only empty rows at the end are dropped. For a date, an empty row, a date and an empty row,
    // three lines follow the header, the second a lone tab, so rows keep their positions when read
    // back.
    std::size_t count = Rows.size();
    while (count > 0 && Rows[count - 1].Empty())
        --count;
    String text = String(DateTableHeader) + "\n";
    for (std::size_t i = 0; i < count; ++i)
        text += Rows[i].Start + "\t" + Rows[i].End + "\n";
    return text;
}

// The header alone is enough, so a kept file without dates still counts as a table.
bool TDateTableRead::IsDateTable() const {
    return HasHeader ||
           std::any_of(Rows.begin(), Rows.end(), [](const TDateRow& row) { return !row.Empty(); });
}

String IsoDateCell(const String& Cell) {
    TDateTime date = 0;
    // Text that does not parse is returned unchanged, so the conversion loses nothing.
    return !Cell.empty() && TryStrToDate(Cell, date) ? FormatDateTime("yyyy-mm-dd", date) : Cell;
}

String DateTableIsoText(const TDateRows& Rows) {
    TDateRows iso = Rows;
    for (TDateRow& row : iso)
        row = {IsoDateCell(row.Start), IsoDateCell(row.End)};
    return DateTableText(iso);
}

namespace {

String escapedHtml(std::string_view text) {
    String out;
    // Going byte by byte cannot split a character: in UTF-8 the bytes of a multibyte character are
    // never ASCII.
    for (char c : text)
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    return out;
}

// 2019年01月04日 becomes sdval 43469 with the text 2019-01-04. The cast drops a time of day, leaving
// whole days. An empty cell or other text goes out escaped, without the two attributes.
String htmlCell(const String& cell) {
    TDateTime date = 0;
    if (cell.empty() || !TryStrToDate(cell, date))
        return "<td>" + escapedHtml(cell) + "</td>";
    // The day as a spreadsheet counts it (from 1899-12-30, as TDateTime does); the format is
    // written in en-US terms, the one LibreOffice takes from any locale.
    return "<td sdval=\"" + IntToStr(static_cast<long long>(date)) +
           "\" sdnum=\"1033;0;YYYY-MM-DD\">" + FormatDateTime("yyyy-mm-dd", date) + "</td>";
}

} // namespace

String DateCellsHtml(const std::vector<std::vector<String>>& Lines) {
    String html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const std::vector<String>& line : Lines) {
        html += "<tr>";
        for (const String& cell : line)
            html += htmlCell(cell);
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

TDateTableRead ReadDateTableLines(std::string_view Text) {
    // Must go before the split, or the mark would stick to the first cell and the header would not
    // match.
    if (Text.starts_with(byteOrderMark))
        Text.remove_prefix(byteOrderMark.size());
    const std::vector<std::vector<String>> lines = SplitTabSeparated(Text);
    TDateTableRead read;
    // Empty text has no lines: it gives no header, no rows and no damage, so ReadDateTable returns
    // an empty list for it.
    read.HasHeader = !lines.empty() && isHeader(lines.front());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        try {
            // Runs before the cells are parsed, so messages that quote a cell quote valid text.
            checkText(lines[i], line);
            if (i == 0 && read.HasHeader) {
                checkCellCount(lines[i], line);
                continue;
            }
            // The line is named as damaged but still read as a row, so dates in a file without a
            // header are kept.
            if (i == 0)
                read.Damaged.emplace_back(1, "line 1 is not the header '開始年月日<TAB>終了年月日'",
                                          "見出し「開始年月日<TAB>終了年月日」ではありません");
            // The row is added before it is filled; when readCells throws, it stays in Rows with
            // the dates found so far.
            readCells(lines[i], line, read.Rows.emplace_back());
        } catch (const EDateTableError& e) {
            // One entry per line: a first line that is no header is listed already, so a bad cell
            // in it adds nothing.
            if (read.Damaged.empty() || read.Damaged.back().Line() != line)
                read.Damaged.push_back(e);
        }
        // A line that is no text at all keeps its place too.
        if (read.Rows.size() < i + (read.HasHeader ? 0 : 1))
            read.Rows.emplace_back();
    }
    // A damaged row with no date in it can go here too; Damaged still names its line.
    while (!read.Rows.empty() && read.Rows.back().Empty())
        read.Rows.pop_back();
    return read;
}

TDateRows ReadDateTable(std::string_view Text) {
    TDateTableRead read = ReadDateTableLines(Text);
    if (!read.Damaged.empty())
        throw read.Damaged.front();
    // A member is not moved implicitly on return, so without std::move the rows would be copied.
    return std::move(read.Rows);
}
