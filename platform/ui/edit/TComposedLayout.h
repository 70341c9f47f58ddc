#pragma once
// Where the caret positions of an edit's line lie while an input method's composition shows in
// place of the selection: the plain text's layout (TEditLayout) away from it, and only the
// composition with a few code points either side laid out anew, so that a key of the input
// method costs the same in a long text as in a short one.
//
// A value made for one question at a time: it views the text and the composition it was made
// with, which must not change while it is used.

#include "platform/ui/edit/TEditLayout.h"

#include <string>
#include <string_view>
#include <vector>

class TComposedLayout {
public:
    // Chars is the text Plain is laid out for; Composition shows in place of the Removed code
    // points from Start.
    TComposedLayout(const TCanvas& Canvas, const TEditLayout& Plain, std::u32string_view Chars,
                    int Start, int Removed, std::u32string_view Composition);

    // Code points of the shown text.
    int Length() const { return FLength; }
    // The x of caret position `Index` of the shown text, clamped to [0, Length], in pixels.
    int X(int Index) const;
    int Width() const { return X(FLength); }
    // The code points of the shown text that reach into [Left, Right) (TEditLayout::Visible).
    TEditLayout::TRun Visible(int Left, int Right) const;
    // The shown text's code points [First, Last).
    std::u32string Shown(int First, int Last) const;

private:
    // In 64ths of a pixel.
    int Exact(int Index) const;

    const TEditLayout& FPlain;
    std::u32string_view FChars;
    std::u32string_view FComposition;
    int FStart;
    int FRemoved;
    int FLength;
    // The shown positions laid out anew: FFrom .. FTo, from the one at FFrom.
    int FFrom = 0;
    int FTo = 0;
    std::vector<int> FAdvances;
    // What the plain positions after FTo move by.
    int FShift = 0;
};
