#pragma once
// A 3-D edge: lines lit from the top left, drawn just inside a rectangle.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/BevelStyle.h"
#include "platform/ui/graphics/TColor.h"

class TCanvas;

// Draws Width nested frames inside R: TopLeft along the top and the left, BottomRight along the
// bottom and the right (taking the two corners where they meet), on the sides in Edges. Then R
// is the area inside, Width smaller on every side, drawn or not, so that edges nest.
void DrawEdge(TCanvas& Canvas, TRect& R, TColor TopLeft, TColor BottomRight, int Width = 1,
              TBevelEdges Edges = beAllEdges);

// The two-line sunken edge of a control's client area (a well).
void DrawClientEdge(TCanvas& Canvas, TRect& R);
