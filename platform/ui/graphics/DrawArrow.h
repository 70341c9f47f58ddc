#pragma once
// The small solid triangle on arrow buttons: scroll bars, drop-down buttons, spin buttons.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/graphics/TColor.h"

class TCanvas;

enum TArrowDirection { adUp, adDown, adLeft, adRight };

// A triangle pointing in Direction, centred in R, its size following R's smaller side (four
// pixels deep and seven wide on the 13 to 16 pixels inside a scroll bar's arrow button).
void DrawArrow(TCanvas& Canvas, const TRect& R, TArrowDirection Direction, TColor Color);
