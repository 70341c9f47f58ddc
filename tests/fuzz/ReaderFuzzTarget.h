#pragma once
// One run of the component reader on arbitrary bytes, shared by the fuzz target and the test
// that replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// Reads Data as a component, as a new one and onto an existing root. Text that is not a
// component must raise EReadError and leave nothing behind; text that is one must write back
// to a text that reads again to the same text. Returns an empty string when all of that held,
// else what went wrong.
std::string RunReaderOnce(const std::uint8_t* Data, std::size_t Size);
