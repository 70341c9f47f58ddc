#pragma once
// The desktop's system colours as Qt's palette has them: what the platform theme (the GTK or
// the KDE theme, Windows', macOS') or a palette set on the application gives.

#include "platform/ui/base/TColorRef.h"

#include <array>
#include <optional>

class QPalette;

// One colour for each COLOR_* index of platform/ui/graphics/TColor.h.
using TQtSystemColors = std::array<TColorRef, 25>;

// True for the palette Qt makes up itself where no platform theme gives one (a bare window
// manager, the offscreen platform): no desktop's palette, so the layer keeps its standard
// colours, which are those of the program's design.
bool IsQtGenericPalette(const QPalette& Palette);

// The system colours of Palette (its active group; grey text from its disabled text, made to
// read at 4.5 : 1 on the window colour, frames and shadows at 3 : 1 on the button face); none
// for Qt's generic palette.
std::optional<TQtSystemColors> SystemColorsOf(const QPalette& Palette);
