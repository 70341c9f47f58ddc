#pragma once
// The grid's dates as tab-separated text, the form a spreadsheet reads and writes: the file the
// dates are kept in, and what the clipboard carries.
//
// The kept file: UTF-8, a header line "開始年月日<TAB>終了年月日", then one line per row, each a
// start and an end cell separated by a tab, a date written as the cells show it (2019年01月04日)
// or nothing. Rows after the last one holding a date are not written. Reading accepts what a
// spreadsheet makes of it: CR LF line ends, a byte-order mark, a line without its empty second
// cell, trailing empty cells, and a date in any form the date parser reads.

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TDateTime.h"

#include <string_view>
#include <vector>

struct TDateRow {
    String Start;
    String End;

    bool Empty() const { return Start.empty() && End.empty(); }
    bool operator==(const TDateRow&) const = default;
};
using TDateRows = std::vector<TDateRow>;

// Text that is not a table of dates, with the line it was found on (from 1). The message
// quotes a cell shortened to a line; Quoted is that cell whole, as the file has it.
// Japanese is the reason in words for the window (「2019年に2月30日はありません」).
class EDateTableError : public EConvertError {
public:
    EDateTableError(int ALine, const String& AMessage, const String& AJapanese,
                    const String& AQuoted = String())
        : EConvertError(AMessage), FLine(ALine), FJapanese(AJapanese), FQuoted(AQuoted) {}
    int Line() const { return FLine; }
    const String& Japanese() const { return FJapanese; }
    const String& Quoted() const { return FQuoted; }

private:
    int FLine;
    String FJapanese;
    String FQuoted;
};

extern const char* const DateTableHeader;

// Lines (split at LF, a CR before it dropped) of cells split at tabs. A final line end ends the
// last line; it starts no empty one.
std::vector<std::vector<String>> SplitTabSeparated(std::string_view Text);

// A date as the cells show it: 2019年01月04日.
String DateCellText(TDateTime Date);
// Text from outside (the file, the clipboard) as a date cell holds it: blank becomes empty, a
// date in any form the date parser reads becomes its cell text. False for anything else, and
// Refusal, when given, says why (the date parser's reason).
bool TryDateCell(std::string_view Text, String& Cell, String* Refusal = nullptr);

// The kept file's text for Rows: the header, then the rows up to the last that is not empty.
String DateTableText(const TDateRows& Rows);

// For tools that read dates as ISO 8601 writes them (a spreadsheet in any language, a script):
// a date cell as 2019-01-04, other text as it is; and the kept file's text in that form.
String IsoDateCell(const String& Cell);
String DateTableIsoText(const TDateRows& Rows);

// Lines of cells as an HTML table, the clipboard's form for spreadsheets: a date cell holds the
// ISO text, which gnumeric reads as a date, and carries its day as the value and format
// LibreOffice reads (sdval, sdnum), so that both paste date cells whatever their language.
// Other cells hold their text.
String DateCellsHtml(const std::vector<std::vector<String>>& Lines);

// A kept file's text read line by line: every line that is a row of dates gives its row, and
// every other line (not UTF-8, a cell that is not a date, more than two cells holding text, a
// first line that is not the header) is named in Damaged, in the order of the lines. A damaged
// line keeps its place as a row, with the cells of it that are dates, so that the rows after it
// stay where the file has them.
struct TDateTableRead {
    TDateRows Rows;
    std::vector<EDateTableError> Damaged;
    bool HasHeader = false;

    // The text is a table of dates, damaged or not: it has the header or a row of dates. One
    // with neither is some other file, which is no place for dates.
    bool IsDateTable() const;
};
TDateTableRead ReadDateTableLines(std::string_view Text);

// Reads a kept file's text whole. Raises the first damaged line's EDateTableError.
TDateRows ReadDateTable(std::string_view Text);
