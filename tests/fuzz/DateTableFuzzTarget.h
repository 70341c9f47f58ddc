#pragma once
// One run of the kept file's reader on arbitrary bytes, shared by the fuzz target and the test
// that replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// Reads Data as the kept file. Bytes that are no table of dates must raise EDateTableError and
// nothing else; a table that reads must hold only date cells, and write back to a text that
// reads again to the same rows. Returns an empty string when all of that held, else what went
// wrong.
std::string RunDateTableOnce(const std::uint8_t* Data, std::size_t Size);
