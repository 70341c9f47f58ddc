#include "platform/ui/edit/TEditLayout.h"

#include "platform/ui/graphics/TCanvas.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int context = TEditLayout::Reach;
// The most laid out at once: the backend's layout costs more than in proportion to its length.
constexpr int piece = 64;

} // namespace

void TEditLayout::Update(const TCanvas& Canvas, const TEditBuffer& Buffer) {
    const TBackendFont font = Canvas.Font()->BackendFont();
    const std::u32string_view chars = Buffer.Chars();
    if (FMeasured && font == FFont) {
        if (Buffer.Revision() == FRevision)
            return;
        if (const std::optional<TEditChange> change = Buffer.ChangeSince(FRevision)) {
            Follow(Canvas, chars, *change);
            FRevision = Buffer.Revision();
            return;
        }
    }
    FFont = font;
    FMeasured = true;
    FRevision = Buffer.Revision();
    FX.Assign(chars.size() + 1, 0);
    FShiftFrom = static_cast<int>(FX.Size());
    FShift = 0;
    Measure(Canvas, chars, 0, static_cast<int>(chars.size()));
}

std::vector<int> TEditLayout::Advances(const TCanvas& Canvas, std::u32string_view Chars, int From,
                                       int To) {
    const int length = static_cast<int>(Chars.size());
    std::vector<int> advances(std::max(To - From, 0) + 1, 0);
    for (int first = From; first < To; first += piece) {
        const int last = std::min(To, first + piece);
        const int from = std::max(0, first - context);
        const int to = std::min(length, last + context);
        const std::vector<int> x = Canvas.CaretPositions(Chars.substr(from, to - from));
        // Only the advances of the code points of the piece, which have their neighbours.
        for (int i = first + 1; i <= last; ++i)
            advances[i - From] = advances[first - From] + x[i - from] - x[first - from];
    }
    return advances;
}

void TEditLayout::Measure(const TCanvas& Canvas, std::u32string_view Chars, int From, int To) {
    const std::vector<int> advances = Advances(Canvas, Chars, From, To);
    for (int i = From + 1; i <= To; ++i)
        FX[i] = FX[From] + advances[i - From];
}

void TEditLayout::Settle(int Index) {
    for (; FShiftFrom < Index; ++FShiftFrom)
        FX[FShiftFrom] += FShift;
}

void TEditLayout::Follow(const TCanvas& Canvas, std::u32string_view Chars,
                         const TEditChange& Change) {
    // Positions up to `from` keep their x, those from `to` on move along with the change: the
    // code points beyond them are farther from the change than a glyph's neighbours reach.
    const int length = static_cast<int>(Chars.size());
    const int from = std::max(0, Change.Start - context);
    const int to = std::min(length, Change.Start + Change.Inserted + context);
    const int oldTo = to - Change.Inserted + static_cast<int>(Change.Removed.size());
    Settle(from + 1);
    const int oldAtTo = At(oldTo);
    // The positions after oldTo come to share one shift: those the last one left out take it
    // back.
    if (FShiftFrom >= static_cast<int>(FX.Size()))
        FShift = 0;
    for (; FShift != 0 && FShiftFrom > oldTo + 1; --FShiftFrom)
        FX[FShiftFrom - 1] -= FShift;
    const int grow = to - oldTo;
    if (grow > 0)
        FX.Insert(from + 1, grow, 0);
    else
        FX.Erase(from + 1, -grow);
    FShiftFrom = to + 1;
    Measure(Canvas, Chars, from, to);
    FShift += FX[to] - oldAtTo;
}

int TEditLayout::X(int Index) const {
    return CaretPixel(At(std::clamp(Index, 0, Length())));
}

int TEditLayout::IndexAt(int PointX) const {
    // The first code point whose middle lies beyond PointX; the middles grow from left to right.
    return EditLayoutDetail::PartitionPoint(Length(),
                                            [&](int I) { return PointX >= (X(I) + X(I + 1)) / 2; });
}

TEditLayout::TRun TEditLayout::Visible(int Left, int Right) const {
    return VisibleOf(
        Length(), [this](int I) { return X(I); }, Left, Right);
}
