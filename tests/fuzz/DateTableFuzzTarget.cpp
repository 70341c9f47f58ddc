/*
 * Reads the bytes as a table, checks the cells, then writes the rows out and reads that text
 * again; rows are compared, not texts, so the input may be spelled otherwise than the writer
 * would.
 */
#include "tests/fuzz/DateTableFuzzTarget.h"

#include "app/DateTable.h"

#include <string_view>

namespace {

std::string checkCells(const TDateRows& rows) {
    for (const TDateRow& row : rows)
        for (const String& cell : {row.Start, row.End}) {
            String again;
            if (!TryDateCell(cell, again) || again != cell)
                return "a cell read is not a date as the cells show it: '" + cell + "'";
        }
    if (!rows.empty() && rows.back().Empty())
        return "an empty row was read at the end";
    return std::string();
}

} // namespace

std::string RunDateTableOnce(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view text(reinterpret_cast<const char*>(Data), Size);
    TDateRows rows;
    try {
        rows = ReadDateTable(text);
    } catch (const EDateTableError& e) {
        // Lines count from 1; a refusal that names one ends the run without a problem.
        if (e.Line() < 1)
            return "an error without its line: " + e.Message();
        return std::string();
    }
    if (std::string problem = checkCells(rows); !problem.empty())
        return problem;
    // These rows came from a read that succeeded, so a refusal of their own text is a fault,
    // unlike one of the input.
    const String written = DateTableText(rows);
    try {
        if (ReadDateTable(written) != rows)
            return "the rows written read back as others:\n" + written;
    } catch (const EDateTableError& e) {
        return "the rows written do not read back: " + e.Message() + "\n" + written;
    }
    return std::string();
}
