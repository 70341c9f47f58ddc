#pragma once
// The dotted frame that marks the item or cell that has the keyboard focus.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"

class TCanvas;

// A frame of dots, every other pixel, along the inside of R.
void DrawFocusRect(TCanvas& Canvas, const TRect& R);
