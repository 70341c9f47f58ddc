#pragma once
// One run of the block paste on arbitrary bytes, shared by the fuzz target and the test that
// replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// The first byte picks the date column, the second the row; the rest is the pasted text, put
// onto a small grid of dates. A block must either paste whole or raise EDateBlockError; a
// pasted block leaves only date cells, keeps every row it did not reach and the cells a short
// line did not reach. Returns an empty string when all of that held, else what went wrong.
std::string RunDateBlockOnce(const std::uint8_t* Data, std::size_t Size);
