#pragma once
// The font files a narrowed font list took, kept between starts in the user's cache folder
// under a fingerprint of everything they were chosen from: a start with nothing changed reads
// them back instead of sorting the fonts again.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// The files kept under Fingerprint; none when nothing is kept, or under another fingerprint, or
// the file cannot be read whole.
std::optional<std::set<std::string>> ReadFontSelection(std::uint64_t Fingerprint);

// Keeps Files under Fingerprint, replacing what was kept; quietly does nothing when the cache
// folder cannot be written (the next start chooses again).
void WriteFontSelection(std::uint64_t Fingerprint, const std::set<std::string>& Files);
