#pragma once
// Desktop palettes for the tests, as a backend hands them to the layer (COLOR_* index to
// 0x00BBGGRR): the colours a light, a dark and a high-contrast theme give.

#include "platform/ui/graphics/TColor.h"

#include <map>

struct TDesktopPalette {
    const char* Name;
    std::map<int, TColorRef> Colors;
};

// A light theme: black text on a white window and on the standard button face, its own
// highlight and grey.
inline const TDesktopPalette LightPalette{
    "light",
    {{COLOR_WINDOW, 0xFFFFFF},
     {COLOR_WINDOWTEXT, 0x000000},
     {COLOR_BTNFACE, 0xF0F0F0},
     {COLOR_BTNTEXT, 0x000000},
     {COLOR_HIGHLIGHT, 0xC68C30},
     {COLOR_HIGHLIGHTTEXT, 0xFFFFFF},
     {COLOR_GRAYTEXT, 0x767676},
     {COLOR_INFOBK, 0xDCFFFF},
     {COLOR_INFOTEXT, 0x000000}},
};

// A dark theme: light grey text on a near-black window, a mid-blue highlight.
inline const TDesktopPalette DarkPalette{
    "dark",
    {{COLOR_WINDOW, 0x242424},
     {COLOR_WINDOWTEXT, 0xF0F0F0},
     {COLOR_BTNFACE, 0x323232},
     {COLOR_BTNTEXT, 0xF0F0F0},
     {COLOR_HIGHLIGHT, 0xC68C30},
     {COLOR_HIGHLIGHTTEXT, 0xF0F0F0},
     {COLOR_GRAYTEXT, 0x8A8A8A},
     {COLOR_INFOBK, 0xDCFFFF},
     {COLOR_INFOTEXT, 0x000000}},
};

// A high-contrast theme: white text on black, a cyan highlight under black text.
inline const TDesktopPalette HighContrastPalette{
    "high contrast",
    {{COLOR_WINDOW, 0x000000},
     {COLOR_WINDOWTEXT, 0xFFFFFF},
     {COLOR_BTNFACE, 0x000000},
     {COLOR_BTNTEXT, 0xFFFFFF},
     {COLOR_HIGHLIGHT, 0xFFFF00},
     {COLOR_HIGHLIGHTTEXT, 0x000000},
     {COLOR_GRAYTEXT, 0x00FF00},
     {COLOR_INFOBK, 0x000000},
     {COLOR_INFOTEXT, 0xFFFFFF}},
};
