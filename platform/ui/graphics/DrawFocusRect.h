#pragma once
// The frame that marks the item or cell that has the keyboard focus.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/graphics/TColor.h"

class TCanvas;

// How thick the focus frame is: seen at a glance, not only by a close look.
constexpr int FocusFrameWidth = 2;

// A solid frame of FocusFrameWidth pixels along the inside of R, in Color, on what R is filled
// with (Background). The default reads at better than 3 : 1 on the window, the button face and
// the grid's pale cell colours; on a cell filled with the highlight, pass clHighlightText. On a
// desktop's palette the frame keeps 3 : 1 against Background (KeepContrast).
void DrawFocusRect(TCanvas& Canvas, const TRect& R, TColor Color = clHighlight,
                   TColor Background = clBtnFace);
