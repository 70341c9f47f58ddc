#pragma once
// The dotted frame that marks the item or cell that has the keyboard focus.

#include "platform/ui/graphics/Geometry.h"
#include "platform/ui/window/Handles.h"
#include "platform/ui/window/ShiftState.h"

class TCanvas;

// A frame of dots, every other pixel, along the inside of R.
void DrawFocusRect(TCanvas& Canvas, const TRect& R);
