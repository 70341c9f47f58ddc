#include "platform/ui/edit/TEditLayout.h"

#include "platform/ui/graphics/TCanvas.h"

#include <algorithm>
#include <cstring>

namespace {

// Equal runs are skipped a block at a time with memcmp, which is many times faster than
// comparing code point by code point over a long text.
constexpr std::size_t block = 64;

// How many code points a and b have in common from their start (at most `count`).
std::size_t commonHead(const char32_t* a, const char32_t* b, std::size_t count) {
    std::size_t i = 0;
    while (i + block <= count && std::memcmp(a + i, b + i, block * sizeof(char32_t)) == 0)
        i += block;
    while (i < count && a[i] == b[i])
        ++i;
    return i;
}

// How many code points the texts ending at aEnd and bEnd have in common at their end.
std::size_t commonTail(const char32_t* aEnd, const char32_t* bEnd, std::size_t count) {
    std::size_t i = 0;
    while (i + block <= count &&
           std::memcmp(aEnd - i - block, bEnd - i - block, block * sizeof(char32_t)) == 0)
        i += block;
    while (i < count &&
           aEnd[-1 - static_cast<std::ptrdiff_t>(i)] == bEnd[-1 - static_cast<std::ptrdiff_t>(i)])
        ++i;
    return i;
}

} // namespace

int TEditLayout::Advance(const TCanvas& Canvas, char32_t c) {
    if (c < FAsciiAdvance.size()) {
        int& advance = FAsciiAdvance[c];
        if (advance < 0)
            advance = Canvas.TextWidth(CodePointToUtf8(c));
        return advance;
    }
    const auto known = FAdvance.find(c);
    if (known != FAdvance.end())
        return known->second;
    return FAdvance[c] = Canvas.TextWidth(CodePointToUtf8(c));
}

void TEditLayout::Update(const TCanvas& Canvas, const TEditBuffer& Buffer) {
    const TBackendFont font = Canvas.Font()->BackendFont();
    const std::u32string_view chars = Buffer.Chars();
    if (FMeasured && font == FFont && Buffer.Revision() == FRevision &&
        chars.size() == FChars.size())
        return;
    FRevision = Buffer.Revision();
    if (!FMeasured || !(font == FFont)) {
        FFont = font;
        FMeasured = true;
        FAsciiAdvance.fill(-1);
        FAdvance.clear();
        FChars.clear();
        FX.assign(1, 0);
    }
    // What stayed the same at both ends keeps its positions; the middle is measured, and the
    // part after it moves by the change in width.
    const std::size_t oldLength = FChars.size();
    const std::size_t common = std::min(oldLength, chars.size());
    const std::size_t head = commonHead(FChars.data(), chars.data(), common);
    if (head == oldLength && head == chars.size())
        return;
    const std::size_t tail =
        commonTail(FChars.data() + oldLength, chars.data() + chars.size(), common - head);
    const std::size_t oldEnd = oldLength - tail; // of the changed middle
    const std::size_t newEnd = chars.size() - tail;

    std::vector<int> middle;
    middle.reserve(newEnd - head);
    int x = FX[head];
    for (std::size_t i = head; i < newEnd; ++i)
        middle.push_back(x += Advance(Canvas, chars[i]));
    const int shift = x - FX[oldEnd];
    FX.erase(FX.begin() + static_cast<std::ptrdiff_t>(head + 1),
             FX.begin() + static_cast<std::ptrdiff_t>(oldEnd + 1));
    FX.insert(FX.begin() + static_cast<std::ptrdiff_t>(head + 1), middle.begin(), middle.end());
    for (std::size_t i = newEnd + 1; i < FX.size(); ++i)
        FX[i] += shift;
    FChars.replace(head, oldEnd - head, chars.substr(head, newEnd - head));
}

int TEditLayout::X(int index) const {
    return FX[static_cast<std::size_t>(std::clamp(index, 0, Length()))];
}

int TEditLayout::IndexAt(int x) const {
    // The first code point whose middle lies beyond x; the middles grow from left to right.
    int low = 0, high = Length();
    while (low < high) {
        const int i = low + (high - low) / 2;
        if (x < (FX[i] + FX[i + 1]) / 2)
            high = i;
        else
            low = i + 1;
    }
    return low;
}

TEditLayout::TRun TEditLayout::Visible(int left, int right) const {
    // Code point i spans [FX[i], FX[i + 1]).
    const auto first = std::upper_bound(FX.begin() + 1, FX.end(), left) - (FX.begin() + 1);
    const auto last = std::lower_bound(FX.begin(), FX.end() - 1, right) - FX.begin();
    return {static_cast<int>(first), std::max(static_cast<int>(last), static_cast<int>(first))};
}
