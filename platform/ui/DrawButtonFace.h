#pragma once
// The face of a push button: raised, or pushed in while it is held down.

#include "platform/ui/TColor.h"
#include "platform/ui/Types.h"

class TCanvas;

// Fills R with Face and draws its edges: raised (a light line at the top and left, a dark one
// and a shadow inside it at the bottom and right), or, when Down, a shadow line all round.
// Returns where the button's caption or glyph goes: the area inside the edges, a pixel further
// right and down while Down, as a pressed button's content moves.
TRect DrawButtonFace(TCanvas& Canvas, const TRect& R, bool Down, TColor Face = clBtnFace);
