#pragma once
// Text measured in a backend's fonts, as its painters draw it.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/TBackendFont.h"

#include <string_view>
#include <vector>

// The pixel of a caret position of TBackendFonts::CaretPositions: halfway between two pixels, the
// glyph's ink falls on the left one.
constexpr int CaretPixel(int Position) {
    return (Position + 31) >> 6;
}

class TBackendFonts {
public:
    virtual ~TBackendFonts() = default;
    virtual TSize TextExtent(const TBackendFont& Font, const String& Text) = 0;
    // The x of every caret position of Chars drawn as one run from x 0 (DrawText), in 64ths of
    // a pixel (CaretPixel gives the pixel): Chars.size() + 1 of them, the first 0, the last the
    // run's width. They come from the shaping the painter draws with, so a caret stands where
    // the glyphs meet, which sums of single characters' widths miss (fractional advances,
    // kerning); kept in 64ths, positions of pieces of a line add up as the line's do.
    virtual std::vector<int> CaretPositions(const TBackendFont& Font,
                                            std::u32string_view Chars) = 0;
};
