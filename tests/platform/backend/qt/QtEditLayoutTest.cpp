// The edit's layout with Qt's real fonts, where a glyph's advance depends on its neighbour
// (kerning, as in "AV" and "To"): laid out in pieces and kept across edits anywhere, it is what a
// layout of the whole line from nothing gives; so is a composition shown anywhere in it.

#include "QtLayerFixture.h"
#include "platform/ui/edit/TComposedLayout.h"
#include "platform/ui/edit/TEditLayout.h"
#include "platform/ui/graphics/TCanvas.h"

#include <random>

namespace {

class QtEditLayoutTest : public QtLayerTest {
protected:
    std::vector<int> Xs(const TEditLayout& Layout) {
        std::vector<int> xs;
        for (int i = 0; i <= Layout.Length(); ++i)
            xs.push_back(Layout.X(i));
        return xs;
    }
    // The whole line laid out at once by the backend.
    std::vector<int> WholeLine(const TEditBuffer& Buffer) {
        std::vector<int> xs = Canvas.CaretPositions(Buffer.Chars());
        std::ranges::transform(xs, xs.begin(), CaretPixel);
        return xs;
    }
    TCanvas Canvas;
};

TEST_F(QtEditLayoutTest, AKeptLayoutOfPiecesIsTheWholeLinesLayout) {
    const std::u32string pieces[] = {U"AVAWA", U"To", U"Ta", U"yo", U"2019年03月13日", U" ", U"ff"};
    for (const char* name : {"Tahoma", "ＭＳ Ｐゴシック"}) {
        SCOPED_TRACE(name);
        Canvas.Font()->SetName(name);
        std::mt19937 random(26);
        const auto below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        TEditBuffer buffer;
        for (int i = 0; i < 40; ++i)
            buffer.ReplaceSelection(pieces[below(7)]);
        TEditLayout layout;
        layout.Update(Canvas, buffer);
        ASSERT_EQ(Xs(layout), WholeLine(buffer));
        for (int step = 0; step < 100; ++step) {
            const int at = below(buffer.Length() + 1);
            buffer.Select(at, std::min(buffer.Length(), at + below(4)));
            buffer.ReplaceSelection(pieces[below(7)]);
            layout.Update(Canvas, buffer);
            ASSERT_EQ(Xs(layout), WholeLine(buffer)) << "step " << step;
        }
    }
}

TEST_F(QtEditLayoutTest, AComposedLayoutIsTheWholeShownLinesLayout) {
    const std::u32string pieces[] = {U"AVAWA", U"To", U"にほん", U"yo", U"2019年", U" ", U"ff"};
    for (const char* name : {"Tahoma", "ＭＳ Ｐゴシック"}) {
        SCOPED_TRACE(name);
        Canvas.Font()->SetName(name);
        std::mt19937 random(34);
        const auto below = [&random](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        TEditBuffer buffer;
        for (int i = 0; i < 40; ++i)
            buffer.ReplaceSelection(pieces[below(7)]);
        TEditLayout plain;
        plain.Update(Canvas, buffer);
        for (int step = 0; step < 100; ++step) {
            const int start = below(buffer.Length() + 1);
            const int removed = below(std::min(3, buffer.Length() - start) + 1);
            const std::u32string composition = pieces[below(7)];
            const TComposedLayout composed(Canvas, plain, buffer.Chars(), start, removed,
                                           composition);
            TEditBuffer shown;
            shown.SetChars(composed.Shown(0, composed.Length()));
            std::vector<int> xs;
            for (int i = 0; i <= composed.Length(); ++i)
                xs.push_back(composed.X(i));
            ASSERT_EQ(xs, WholeLine(shown)) << "step " << step;
        }
    }
}

} // namespace
