#pragma once
// What the layer paints with: the painter a backend hands it for one paint request.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/TBackendFont.h"
#include "platform/ui/base/TColorRef.h"

#include <cstdint>
#include <vector>

// A block of 32-bit pixels 0xAARRGGBB, row by row, for pictures.
struct TBackendImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// Draws on one native window for the length of one paint request, in surface coordinates.
class TBackendPainter {
public:
    virtual ~TBackendPainter() = default;
    // Everything drawn afterwards is clipped to R (replaces the previous clip).
    virtual void SetClipRect(const TRect& R) = 0;
    virtual void FillRect(const TRect& R, TColorRef Color) = 0;
    // A line from From up to, not including, To (as LineTo draws it), Width pixels wide.
    virtual void DrawLine(TPoint From, TPoint To, TColorRef Color, int Width) = 0;
    // Text whose cell's top-left corner is (X, Y); no background is drawn.
    virtual void DrawText(int X, int Y, const String& Text, const TBackendFont& Font,
                          TColorRef Color) = 0;
    virtual void DrawImage(const TRect& Dest, const TBackendImage& Image) = 0;
};
