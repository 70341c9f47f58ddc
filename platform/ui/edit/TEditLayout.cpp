#include "platform/ui/edit/TEditLayout.h"

#include "platform/ui/graphics/TCanvas.h"

#include <algorithm>

void TEditLayout::Update(const TCanvas& Canvas, const TEditBuffer& Buffer) {
    const TBackendFont font = Canvas.Font()->BackendFont();
    const std::u32string_view chars = Buffer.Chars();
    if (FMeasured && font == FFont && Buffer.Revision() == FRevision &&
        chars.size() == FChars.size())
        return;
    FRevision = Buffer.Revision();
    if (FMeasured && font == FFont && chars == FChars)
        return;
    FFont = font;
    FMeasured = true;
    FChars = chars;
    // The whole line at once: a glyph's place depends on its neighbours (kerning, fractional
    // advances that round differently in a longer run).
    FX = Canvas.CaretPositions(chars);
    FX.resize(FChars.size() + 1, FX.empty() ? 0 : FX.back());
}

int TEditLayout::X(int Index) const {
    return FX[static_cast<std::size_t>(std::clamp(Index, 0, Length()))];
}

int TEditLayout::IndexAt(int X) const {
    // The first code point whose middle lies beyond x; the middles grow from left to right.
    int low = 0, high = Length();
    while (low < high) {
        const int i = low + (high - low) / 2;
        if (X < (FX[i] + FX[i + 1]) / 2)
            high = i;
        else
            low = i + 1;
    }
    return low;
}

TEditLayout::TRun TEditLayout::Visible(int Left, int Right) const {
    // Code point i spans [FX[i], FX[i + 1]).
    const auto first = std::upper_bound(FX.begin() + 1, FX.end(), Left) - (FX.begin() + 1);
    const auto last = std::lower_bound(FX.begin(), FX.end() - 1, Right) - FX.begin();
    return {static_cast<int>(first), std::max(static_cast<int>(last), static_cast<int>(first))};
}
