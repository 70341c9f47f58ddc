#pragma once
// How well two colours read against each other (WCAG 2's relative luminance and contrast
// ratio), and the one way the program keeps a colour of its own readable on whatever palette
// the desktop has.

#include "platform/ui/graphics/TColor.h"

// Text, and the large marks a reader must tell apart (frames, tints' corner marks).
constexpr double TextContrast = 4.5;
constexpr double GraphicContrast = 3.0;

// What a kept colour is drawn as: text, at TextContrast, or a mark (a frame, a corner mark, a
// solid fill), at GraphicContrast.
enum class TDrawnAs { Text, Mark };

// WCAG 2 relative luminance of an sRGB colour: [0, 1], black 0, white 1.
double RelativeLuminance(TColorRef Color);
// WCAG 2 contrast ratio of two colours: [1, 21], the same either way round.
double ContrastRatio(TColorRef A, TColorRef B);

// Color where it reads at MinRatio on Against; otherwise Color mixed with black or with white,
// its hue kept, in steps of 1 %, the least mix of either that reaches MinRatio (the one away
// from Against on a tie). Where neither does, black or white, whichever reads better.
TColorRef WithContrast(TColorRef Color, TColorRef Against, double MinRatio);

// A colour the program chose to draw beside Against (text on a background, a background under
// text, a frame on a cell). The program's colours were chosen for the standard colours, black
// text on a white window: while the window and its text are those, and Color and Against
// resolve as they do on the standard colours, the pair stays as chosen. Otherwise (a dark or a
// high-contrast palette, a tinted window) Color is brought to its ratio against what Against
// is there (WithContrast), text with a tenth to spare, as its anti-aliased stems never quite
// reach its colour; a colour kept so may be the Against of the next.
TColor KeepContrast(TColor Color, TColor Against, TDrawnAs As = TDrawnAs::Text);
