#pragma once
// One run of the edit engine under a program of keys, characters, pastes, clicks, undo,
// selection, mask and property changes read from arbitrary bytes; shared by the fuzz target
// and the test that replays the committed corpus.

#include <cstddef>
#include <cstdint>
#include <string>

// After every step: the caret and selection lie inside the text; with a mask the edit text has
// one character per position, keeps its literals and holds in each other position only the
// blank or a character the position accepts, and its value loads back to the same edit text;
// a step the engine did not report as a change left the text as it was; ReadOnly keeps the
// user's steps from changing the text, MaxLength keeps them from making it longer; Undo twice
// is no change. Returns an empty string when all of that held, else what broke and the steps
// that led there.
std::string RunEditOnce(const std::uint8_t* Data, std::size_t Size);
