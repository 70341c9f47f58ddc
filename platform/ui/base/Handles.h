#pragma once
// Handles of the layer's windows and device contexts, and the words a message carries.

#include <cstdint>

// A window handle from the layer's own table; 0 is no window.
using HWND = std::uint32_t;
// A device context handle (GetDC); 0 is none.
using HDC = std::uint32_t;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
