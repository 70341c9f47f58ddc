#pragma once
// One run of the readers of the holiday list and of the office's days off on arbitrary bytes,
// shared by the fuzz target and the test that replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// Reads Data as both files. Bytes that are no such file must raise EDayFileError and nothing
// else, naming a line of the text (0 only for a list without a date); what reads must answer for
// any day without a fault. Returns an empty string when all of that held, else what went wrong.
std::string RunDayFilesOnce(const std::uint8_t* Data, std::size_t Size);
