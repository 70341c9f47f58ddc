#pragma once
// Font names as the forms store them (the names of a Windows system) mapped to installed fonts.

#include "platform/rtl/String.h"

#include <QFont>
#include <QStringList>

#include <vector>

// The families to ask Qt for, most wanted first. Known Windows names map to their nearest
// installed font ("ＭＳ ゴシック" -> IPAGothic, "ＭＳ Ｐゴシック" -> IPAPGothic, "Tahoma" -> DejaVu
// Sans); every list ends with an installed family that has Japanese glyphs, so that text in
// Japanese never falls back to empty boxes.
QStringList QtFontFamiliesFor(const String& Name);

// Every family name the map may ask Qt for: the Windows names it knows, their candidates, the
// families with Japanese glyphs it prefers and the last resort. Needs no QGuiApplication.
QStringList QtMappedFamilies();
// The candidate lists the map asks Qt for, each once: a known Windows name's
// candidates, the families with Japanese glyphs, the last resort. Needs no QGuiApplication.
std::vector<QStringList> QtMappedCandidateLists();

// A QFont for a font as the layer describes it. A negative Height is the character height in
// pixels, a positive one the cell height (character height plus internal leading).
QFont QtFontFor(const String& Name, int Height, bool Bold, bool Italic, bool Underline,
                bool StrikeOut);
