#pragma once
// One run of the date parser on arbitrary bytes, shared by the fuzz target and the test that
// replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// Reads Data as a date. Refused text must leave the value as it was; a date read must be a
// whole day of years 1..9999, its own texts (yyyy年MM月dd日, and its era date) must read back
// to it; the text in full-width characters, or with blanks around it, must read as the text
// does; and what the masked editor's conversion accepts the parser must read the same. Returns
// an empty string when all of that held, else what went wrong.
std::string RunDateParserOnce(const std::uint8_t* Data, std::size_t Size);
