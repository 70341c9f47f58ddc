#include "platform/ui/graphics/ColorContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr TColorRef black = 0x000000;
constexpr TColorRef white = 0xFFFFFF;
constexpr int mixSteps = 100;
// KeepContrast aims this much above the ratio of text: a glyph's anti-aliased stems never
// quite reach the text's colour, and what the screen shows is what must read.
constexpr double antiAliasMargin = 1.1;

int channel(TColorRef Color, int Shift) {
    return static_cast<int>((Color >> Shift) & 0xFF);
}

// sRGB's channel [0, 255] as linear light [0, 1]; a table, as the search below asks for it
// hundreds of times a cell.
double linear(int Channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[static_cast<std::size_t>(Channel)];
}

// Color mixed with Toward, Step of mixSteps parts of it.
TColorRef mix(TColorRef Color, TColorRef Toward, int Step) {
    TColorRef result = 0;
    for (int shift : {0, 8, 16}) {
        const int from = channel(Color, shift);
        const int to = channel(Toward, shift);
        const int value =
            static_cast<int>(std::lround(from + (to - from) * Step / double(mixSteps)));
        result |= static_cast<TColorRef>(std::clamp(value, 0, 255)) << shift;
    }
    return result;
}

// The least mix of Color with Toward, of at most Steps steps, that reads at MinRatio on
// Against, and its step.
std::optional<std::pair<int, TColorRef>> leastMix(TColorRef Color, TColorRef Toward,
                                                  TColorRef Against, double MinRatio,
                                                  int Steps = mixSteps) {
    for (int step = 1; step <= Steps; ++step) {
        const TColorRef mixed = mix(Color, Toward, step);
        if (ContrastRatio(mixed, Against) >= MinRatio)
            return std::pair{step, mixed};
    }
    return std::nullopt;
}

// WithContrast of the last pairs asked for: a calendar asks for the same few pairs for each of
// its cells, at each paint. The user-interface thread's alone, as painting is.
TColorRef keptColor(TColorRef Color, TColorRef Against, double MinRatio) {
    struct TKept {
        TColorRef Color, Against;
        double MinRatio;
        TColorRef Kept;
    };
    static std::array<TKept, 8> recent{};
    static std::size_t next = 0;
    for (const TKept& kept : recent) {
        if (kept.MinRatio == MinRatio && kept.Color == Color && kept.Against == Against)
            return kept.Kept;
    }
    const TColorRef kept = WithContrast(Color, Against, MinRatio);
    recent[next] = {Color, Against, MinRatio, kept};
    next = (next + 1) % recent.size();
    return kept;
}

bool resolvesAsStandard(TColor Color) {
    return ColorToRGB(Color) == StandardColorToRGB(Color);
}

} // namespace

double RelativeLuminance(TColorRef Color) {
    return 0.2126 * linear(channel(Color, 0)) + 0.7152 * linear(channel(Color, 8)) +
           0.0722 * linear(channel(Color, 16));
}

double ContrastRatio(TColorRef A, TColorRef B) {
    const double a = RelativeLuminance(A);
    const double b = RelativeLuminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColorRef WithContrast(TColorRef Color, TColorRef Against, double MinRatio) {
    Color &= 0xFFFFFF;
    Against &= 0xFFFFFF;
    if (ContrastRatio(Color, Against) >= MinRatio)
        return Color;
    const bool darkerSide = RelativeLuminance(Color) <= RelativeLuminance(Against);
    const auto away = leastMix(Color, darkerSide ? black : white, Against, MinRatio);
    // Across only where it is the lesser mix: a tie goes away.
    const auto across = leastMix(Color, darkerSide ? white : black, Against, MinRatio,
                                 away ? away->first - 1 : mixSteps);
    if (away && !across)
        return away->second;
    if (across)
        return across->second;
    return ContrastRatio(black, Against) >= ContrastRatio(white, Against) ? black : white;
}

TColor KeepContrast(TColor Color, TColor Against, TDrawnAs As) {
    // The program's colours were chosen for black text on a white window.
    if (resolvesAsStandard(clWindow) && resolvesAsStandard(clWindowText) &&
        resolvesAsStandard(Color) && resolvesAsStandard(Against))
        return Color;
    const TColorRef color = ColorToRGB(Color);
    const TColorRef against = ColorToRGB(Against);
    const double aim = As == TDrawnAs::Text ? TextContrast * antiAliasMargin : GraphicContrast;
    const TColorRef kept = keptColor(color, against, aim);
    return kept == color ? Color : static_cast<TColor>(kept);
}
