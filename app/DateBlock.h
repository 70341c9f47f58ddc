#pragma once
// A block of tab-separated cells, as a spreadsheet copies it, pasted onto the grid's dates: from
// one cell right and down, each cell read by the date parser, rows added below as needed. A
// block that holds anything but dates, or is wider than the date columns from where it goes,
// pastes nothing.
//
// A line shorter than the block leaves the cells beside it as they are; an empty cell of the
// block empties its cell. A first line that is the kept file's header is left out when the block
// goes to the start-date column, so that the whole grid copied pastes back as it was.

#include "app/DateTable.h"

// Why a block pastes nothing, in words for the user.
class EDateBlockError : public Exception {
public:
    using Exception::Exception;
};

// Rows with Text pasted from date column Column (0: start, 1: end) of row Row (from 0). Raises
// EDateBlockError; Rows are never changed.
TDateRows PasteDateBlock(const TDateRows& Rows, int Column, int Row, std::string_view Text);
