#pragma once
// Bevels: one or two cuts of relief, or of flat lines, along the sides of a rectangle.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/BevelStyle.h"

class TCanvas;

// Pixels a bevel takes from each side: Width once for each cut that is not bvNone.
int BevelExtent(TBevelKind Kind, TBevelCut Inner, TBevelCut Outer, int Width);

// One cut of relief, Width deep, inside R: raised lit from the top left, lowered the other way,
// bvSpace blank. R becomes the area inside it (nothing changes for bvNone).
void DrawBevelCut(TCanvas& Canvas, TRect& R, TBevelCut Cut, int Width,
                  TBevelEdges Edges = beAllEdges);

// The outer cut, then the inner one inside it, along the Edges of R; R becomes the area
// inside, BevelExtent smaller on every side. A flat bevel draws each cut as shadow-coloured
// lines; the other kinds draw relief.
void DrawBevel(TCanvas& Canvas, TRect& R, TBevelKind Kind, TBevelCut Inner, TBevelCut Outer,
               int Width, TBevelEdges Edges = beAllEdges);
