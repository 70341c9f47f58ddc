#pragma once
// One stream round trip of a registered component class with property values read from
// arbitrary bytes; shared by the fuzz target and the test that replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// Picks a registered component class, creates one, gives its published properties (and those
// of its sub-objects, such as its font) the values the bytes choose, as far as its setters
// take them, writes it, reads the text back as a new component and writes that again: what was
// read back must hold what the first one held, and the two texts must be equal. Returns an
// empty string when that held, else what differed.
std::string RunRoundTripOnce(const std::uint8_t* Data, std::size_t Size);
