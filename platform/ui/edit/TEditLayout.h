#pragma once
// Where the caret positions of an edit's one line of text lie: the x of each, from the text's
// start, as the backend lays the line out to paint it (TCanvas::CaretPositions), so the caret
// and the selection stand where the painted glyphs meet. Kept from one paint or key to the next
// and measured again only when the text or the font changed; painting picks the part that shows.

#include "platform/rtl/String.h"
#include "platform/ui/edit/TEditBuffer.h"
#include "platform/ui/window/Backend.h"

#include <string>
#include <vector>

class TCanvas;

class TEditLayout {
public:
    // Brings the layout up to the buffer's text in the canvas's font; a new font measures
    // everything again.
    void Update(const TCanvas& Canvas, const TEditBuffer& Buffer);

    int Length() const { return static_cast<int>(FX.size()) - 1; }
    // The x of caret position `Index`, clamped to [0, Length].
    int X(int Index) const;
    int Width() const { return FX.back(); }
    // The caret position nearest to x: past a code point once x reaches its middle.
    int IndexAt(int X) const;
    // The code points that reach into [left, right): from the first that ends after left to the
    // last that starts before right, as the range [First, Last).
    struct TRun {
        int First, Last;
    };
    TRun Visible(int Left, int Right) const;

private:
    std::u32string FChars;       // what the layout is for
    unsigned long FRevision = 0; // of the buffer, when FChars was taken from it
    std::vector<int> FX{0};      // FX[i]: x of caret position i, FChars.size() + 1 of them
    TBackendFont FFont;
    bool FMeasured = false; // FFont is the font of FX
};
