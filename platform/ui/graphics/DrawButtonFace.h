#pragma once
// The face of a button (a scroll bar's arrows and thumb, a drop-down or speed button): raised,
// or pushed in while it is held down.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/TColor.h"

class TCanvas;

// Fills R with Face and draws its edges: raised (two lines lit from the top left, the outer one
// light grey over dark, the inner one white over shadow), or, when Down, a shadow line all round.
// Returns where the button's caption or glyph goes: the area inside the edges, a pixel further
// right and down while Down, as a pressed button's content moves.
TRect DrawButtonFace(TCanvas& Canvas, const TRect& R, bool Down, TColor Face = clBtnFace);
