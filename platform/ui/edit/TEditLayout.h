#pragma once
// Where the caret positions of an edit's one line of text lie: the x of each, from the text's
// start, as the backend lays text out to paint it (TCanvas::CaretPositions), so the caret and
// the selection stand where the painted glyphs meet. The line is laid out in pieces, each with
// some text either side of it, since a glyph's place depends on its neighbours (kerning) and
// the painter shapes only the part that shows. Kept from one paint or key to the next: a change
// lays out again only the code points near it, so a key costs the same in a long text.

#include "platform/rtl/TGapVector.h"
#include "platform/ui/edit/TEditBuffer.h"
#include "platform/ui/window/TBackendFonts.h"

#include <string_view>

class TCanvas;

class TEditLayout {
public:
    // Brings the layout up to the buffer's text in the canvas's font; a new font measures
    // everything again.
    void Update(const TCanvas& Canvas, const TEditBuffer& Buffer);

    int Length() const { return static_cast<int>(FX.Size()) - 1; }
    // The x of caret position `Index`, clamped to [0, Length].
    int X(int Index) const;
    int Width() const { return X(Length()); }
    // The caret position nearest to PointX: past a code point once it reaches its middle.
    int IndexAt(int PointX) const;
    // The code points that reach into [left, right): from the first that ends after left to the
    // last that starts before right, as the range [First, Last).
    struct TRun {
        int First, Last;
    };
    TRun Visible(int Left, int Right) const;

private:
    // Lays out again the caret positions From + 1 .. To of Chars from the one at From.
    void Measure(const TCanvas& Canvas, std::u32string_view Chars, int From, int To);
    // Follows Change of the text, now Chars.
    void Follow(const TCanvas& Canvas, std::u32string_view Chars, const TEditChange& Change);

    // The x of caret position Index in 64ths of a pixel.
    int At(int Index) const { return FX[Index] + (Index >= FShiftFrom ? FShift : 0); }
    // Takes what a change moved from the positions before Index that it moved.
    void Settle(int Index);

    unsigned long FRevision = 0; // of the buffer, when the layout was brought up to it
    // The positions from FShiftFrom on moved by FShift since they were stored: a change moves
    // everything after it, and only the positions between it and the last change's are
    // brought up to date (typing in one place moves nothing but what it types). A gap vector:
    // the positions a change adds or removes move no others.
    TGapVector<int> FX{1, 0};
    int FShiftFrom = 1;
    int FShift = 0;
    TBackendFont FFont;
    bool FMeasured = false; // FFont is the font of FX
};
