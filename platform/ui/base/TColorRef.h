#pragma once
// A colour as the window system draws it: what graphics/ resolves a TColor to and a backend's
// painter fills with.

#include <cstdint>

// 0x00BBGGRR (red in the low byte), no system colours.
using TColorRef = std::uint32_t;
