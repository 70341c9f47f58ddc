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

#include <algorithm>
#include <string_view>
#include <vector>

class TCanvas;

class TEditLayout {
public:
    // The code points either side of a change (or of a piece laid out) whose places it may
    // move: a glyph's place depends on a few neighbours at most (kerning pairs, ligatures).
    static constexpr int Reach = 8;

    // Brings the layout up to the buffer's text in the canvas's font; a new font measures
    // everything again.
    void Update(const TCanvas& Canvas, const TEditBuffer& Buffer);

    int Length() const { return static_cast<int>(FX.Size()) - 1; }
    // The x of caret position `Index`, clamped to [0, Length].
    int X(int Index) const;
    int Width() const { return X(Length()); }
    // The x of caret position `Index` in 64ths of a pixel (CaretPixel gives X), clamped.
    int Exact(int Index) const { return At(std::clamp(Index, 0, Length())); }
    // The caret position nearest to PointX: past a code point once it reaches its middle.
    int IndexAt(int PointX) const;
    // The code points that reach into [left, right): from the first that ends after left to the
    // last that starts before right, as the range [First, Last).
    struct TRun {
        int First, Last;
    };
    TRun Visible(int Left, int Right) const;
    // The same for any line whose caret positions XOf(0 .. Length) grow from left to right.
    template <class TXOf> static TRun VisibleOf(int Length, TXOf XOf, int Left, int Right);

    // The caret positions From .. To of Chars from the one at From (the first 0), in 64ths of a
    // pixel: laid out in pieces, each with its neighbours in Chars either side.
    static std::vector<int> Advances(const TCanvas& Canvas, std::u32string_view Chars, int From,
                                     int To);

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

namespace EditLayoutDetail {
// The first index of [0, Count) where Holds turns false; it holds for every index before it.
template <class TPredicate> int PartitionPoint(int Count, TPredicate Holds) {
    int low = 0, high = Count;
    while (low < high) {
        const int i = low + (high - low) / 2;
        if (Holds(i))
            low = i + 1;
        else
            high = i;
    }
    return low;
}
} // namespace EditLayoutDetail

template <class TXOf>
TEditLayout::TRun TEditLayout::VisibleOf(int Length, TXOf XOf, int Left, int Right) {
    using EditLayoutDetail::PartitionPoint;
    // Code point i spans [XOf(i), XOf(i + 1)).
    const int first = PartitionPoint(Length, [&](int I) { return XOf(I + 1) <= Left; });
    const int last = PartitionPoint(Length, [&](int I) { return XOf(I) < Right; });
    return {first, std::max(last, first)};
}
