#pragma once
// Where the caret positions of an edit's one line of text lie: the x of each, from the text's
// start, as the sum of the advances of the code points before it in the edit's font. Kept from
// one key to the next and brought up to date from the first code point that changed, so a key
// measures what it typed, not the whole text, and painting can pick the part that shows.

#include "platform/rtl/String.h"
#include "platform/ui/edit/TEditBuffer.h"
#include "platform/ui/window/Backend.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class TCanvas;

class TEditLayout {
public:
    // Brings the layout up to the buffer's text in the canvas's font; a new font measures
    // everything again.
    void Update(const TCanvas& Canvas, const TEditBuffer& Buffer);

    int Length() const { return static_cast<int>(FX.size()) - 1; }
    // The x of caret position `index`, clamped to [0, Length].
    int X(int index) const;
    int Width() const { return FX.back(); }
    // The caret position nearest to x: past a code point once x reaches its middle.
    int IndexAt(int x) const;
    // The code points that reach into [left, right): from the first that ends after left to the
    // last that starts before right, as the range [First, Last).
    struct TRun {
        int First, Last;
    };
    TRun Visible(int left, int right) const;

private:
    int Advance(const TCanvas& Canvas, char32_t c);

    std::u32string FChars;       // what the layout is for
    unsigned long FRevision = 0; // of the buffer, when FChars was taken from it
    std::vector<int> FX{0};      // FX[i]: x of caret position i, FChars.size() + 1 of them
    TBackendFont FFont;
    bool FMeasured = false; // FFont is the font of FX
    std::array<int, 128> FAsciiAdvance{};
    std::unordered_map<char32_t, int> FAdvance; // the other code points met in this font
};
