/*
 * Turns raw bytes into a column, a row and a text, pastes the text onto a fixed grid and holds
 * each resulting row against that grid; the first broken rule ends the run with its message.
 */
#include "tests/fuzz/DateBlockFuzzTarget.h"

#include "app/DateBlock.h"

#include <string_view>

namespace {

const TDateRows grid{{"2019年01月04日", "2019年01月20日"}, {"", "2020年02月29日"}, {"", ""}};

bool isDateCell(const String& cell) {
    String again;
    // The cell must also come back unchanged, so a date in another spelling fails.
    return TryDateCell(cell, again) && again == cell;
}

} // namespace

std::string RunDateBlockOnce(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2)
        return std::string();
    const int column = Data[0] % 2;
    // Rows 0 to 7 on a grid of three, so a block may start below its end: bytes 3 and 9 give
    // column 1, row 1.
    const int row = Data[1] % 8;
    const std::string_view text(reinterpret_cast<const char*>(Data + 2), Size - 2);
    TDateRows pasted;
    try {
        pasted = PasteDateBlock(grid, column, row, text);
    } catch (const EDateBlockError&) {
        return std::string();
    }
    if (pasted.size() < grid.size())
        return "rows were lost";
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        if (!isDateCell(pasted[i].Start) || !isDateCell(pasted[i].End))
            return "a cell that is no date: row " + std::to_string(i);
        const bool reached = static_cast<int>(i) >= row;
        if (!reached && i < grid.size() && pasted[i] != grid[i])
            return "a row above the block changed: " + std::to_string(i);
        if (column == 1 && i < grid.size() && pasted[i].Start != grid[i].Start)
            return "a start date left of the block changed: row " + std::to_string(i);
    }
    return std::string();
}
