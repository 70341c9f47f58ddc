// The edit layout on the headless backend (6 pixels per ASCII character, 11 per other one at the
// default font): positions kept up to date across edits, hit testing, the visible run; and an
// edit with a long text painting only what shows.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/edit/TComposedLayout.h"
#include "platform/ui/edit/TEdit.h"
#include "platform/ui/edit/TEditLayout.h"
#include "platform/ui/graphics/TCanvas.h"
#include "platform/ui/window/WinApi.h"

#include <random>

namespace {

class EditLayoutTest : public UiTest {
protected:
    // A layout made for the buffer from nothing, to compare a kept one with.
    std::vector<int> Fresh(const TEditBuffer& buffer) {
        TEditLayout layout;
        layout.Update(Canvas, buffer);
        return Xs(layout);
    }
    static std::vector<int> Xs(const TEditLayout& layout) {
        std::vector<int> xs;
        for (int i = 0; i <= layout.Length(); ++i)
            xs.push_back(layout.X(i));
        return xs;
    }
    TCanvas Canvas;
};

// Whatever changed, at either end, in the middle, by one code point or many, with code points of
// another width: a kept layout ends where one made from nothing does.
TEST_F(EditLayoutTest, AKeptLayoutFollowsEveryEdit) {
    struct Edit {
        int Anchor, Caret;
        std::u32string Chars;
    };
    const Edit edits[] = {
        {0, 0, U"hello world"}, {11, 11, U"!"}, {0, 0, U">"},      {6, 6, U"日本"}, {3, 9, U""},
        {0, 4, U"abc漢字x"},    {2, 3, U"ab"},  {1, 1, U"\u0301"}, {0, 100, U"短"}, {0, 1, U""},
        {0, 0, U"again"},
    };
    TEditBuffer buffer;
    TEditLayout layout;
    layout.Update(Canvas, buffer);
    for (const Edit& e : edits) {
        buffer.Select(e.Anchor, e.Caret);
        buffer.ReplaceSelection(e.Chars);
        layout.Update(Canvas, buffer);
        ASSERT_EQ(layout.Length(), buffer.Length()) << buffer.Text();
        EXPECT_EQ(Xs(layout), Fresh(buffer)) << buffer.Text();
    }
    // The same text again through SetChars (as the mask puts it) and a new font.
    buffer.SetChars(U"12年3月");
    layout.Update(Canvas, buffer);
    EXPECT_EQ(Xs(layout), Fresh(buffer));
    Canvas.Font()->SetSize(20);
    layout.Update(Canvas, buffer);
    EXPECT_EQ(Xs(layout), Fresh(buffer));
    EXPECT_EQ(layout.Width(), Canvas.TextWidth("12年3月"));
}

// Edits at random places, near the last one and far from it, in a text longer than the pieces it
// is laid out in: a kept layout is always one made from nothing.
TEST_F(EditLayoutTest, AKeptLayoutFollowsEditsAnywhere) {
    std::mt19937 random(26);
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    TEditBuffer buffer;
    buffer.SetText(std::string(300, 'a'));
    TEditLayout layout;
    layout.Update(Canvas, buffer);
    for (int step = 0; step < 400; ++step) {
        const int at = below(buffer.Length() + 1);
        buffer.Select(at, std::min(buffer.Length(), at + below(3)));
        buffer.ReplaceSelection(std::u32string(below(3), below(2) ? U'x' : U'年'));
        layout.Update(Canvas, buffer);
        ASSERT_EQ(Xs(layout), Fresh(buffer)) << "step " << step;
    }
}

TEST_F(EditLayoutTest, PositionsAndRuns) {
    TEditBuffer buffer;
    buffer.SetText("ab漢c"); // x: 0 6 12 23 29
    TEditLayout layout;
    layout.Update(Canvas, buffer);
    EXPECT_EQ(Xs(layout), (std::vector<int>{0, 6, 12, 23, 29}));
    EXPECT_EQ(layout.X(-3), 0);
    EXPECT_EQ(layout.X(9), 29);
    // Past a code point once x reaches its middle.
    const std::pair<int, int> hits[] = {{-10, 0}, {0, 0},  {2, 0},  {3, 1},  {8, 1},  {9, 2},
                                        {16, 2},  {17, 3}, {25, 3}, {26, 4}, {500, 4}};
    for (const auto& [x, index] : hits)
        EXPECT_EQ(layout.IndexAt(x), index) << x;
    // The code points reaching into [left, right).
    const struct {
        int Left, Right, First, Last;
    } runs[] = {{0, 29, 0, 4},  {6, 12, 1, 2}, {5, 13, 0, 3}, {13, 14, 2, 3},
                {29, 40, 4, 4}, {-9, 0, 0, 0}, {0, 1, 0, 1}};
    for (const auto& r : runs) {
        const TEditLayout::TRun run = layout.Visible(r.Left, r.Right);
        EXPECT_EQ(run.First, r.First) << r.Left << " " << r.Right;
        EXPECT_EQ(run.Last, r.Last) << r.Left << " " << r.Right;
    }
}

// A composition of any length in place of any selection, at either end or in the middle of a
// text longer than the pieces it is laid out in: the composed layout is the shown text's,
// laid out from nothing.
TEST_F(EditLayoutTest, AComposedLayoutIsTheShownTextLaidOutWhole) {
    std::mt19937 random(34);
    const auto below = [&random](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(random);
    };
    const auto chars = [&](int n) {
        std::u32string text;
        for (int i = 0; i < n; ++i)
            text += below(3) ? U'x' : U'年';
        return text;
    };
    TEditBuffer buffer;
    buffer.SetChars(chars(300));
    TEditLayout plain;
    for (int step = 0; step < 200; ++step) {
        if (step % 20 == 0)
            buffer.SetChars(chars(below(300)));
        plain.Update(Canvas, buffer);
        const int start = below(buffer.Length() + 1);
        const int removed = below(std::min(5, buffer.Length() - start) + 1);
        const std::u32string composition = chars(below(3) ? below(4) : below(80));
        const TComposedLayout composed(Canvas, plain, buffer.Chars(), start, removed, composition);
        std::u32string shown = buffer.Chars();
        shown.replace(start, removed, composition);
        TEditBuffer whole;
        whole.SetChars(shown);
        TEditLayout expected;
        expected.Update(Canvas, whole);
        ASSERT_EQ(composed.Length(), expected.Length()) << "step " << step;
        ASSERT_EQ(composed.Shown(0, composed.Length()), shown) << "step " << step;
        std::vector<int> xs;
        for (int i = 0; i <= composed.Length(); ++i)
            xs.push_back(composed.X(i));
        ASSERT_EQ(xs, Xs(expected)) << "step " << step << ", at " << start;
        const int left = below(expected.Width() + 20) - 10;
        const int right = left + below(100);
        const TEditLayout::TRun run = composed.Visible(left, right);
        const TEditLayout::TRun wanted = expected.Visible(left, right);
        ASSERT_EQ(std::make_pair(run.First, run.Last), std::make_pair(wanted.First, wanted.Last));
        const int first = below(composed.Length() + 1);
        const int last = first + below(composed.Length() - first + 1);
        ASSERT_EQ(composed.Shown(first, last), shown.substr(first, last - first));
    }
}

// An edit 200 pixels wide holding 100,000 characters paints the part that shows, from where the
// layout puts it, and the caret after the last one.
TEST_F(EditLayoutTest, ALongTextPaintsWhatShows) {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 100);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(0, 0, 200, 21);
    form->Show();
    Pump();
    edit->SetFocus();
    String text;
    for (int i = 0; i < 100000; ++i)
        text += static_cast<char>('a' + i % 26);
    edit->SetText(text);
    edit->Deselect();
    Backend->TypeText("Z");
    const TPoint origin = edit->ClientToScreen({0, 0});
    const int dx = origin.X - form->ClientToScreen({0, 0}).X;
    const TRect format = edit->FormatRect();
    String drawn;
    int drawnAt = 0, caretAt = -1;
    for (const TPaintOp& op : Backend->Paint(form->Handle())) {
        if (op.Kind == poText) {
            drawn = op.Text;
            drawnAt = op.Rect.Left - dx;
        }
        if (op.Kind == poFillRect && op.Rect.Width() == 1)
            caretAt = op.Rect.Left - dx;
    }
    // 100,001 characters of 6 pixels: the last ones fill the rectangle, the caret at its end.
    ASSERT_LE(drawn.size(), static_cast<std::size_t>(format.Width() / 6 + 2));
    EXPECT_EQ(drawn.back(), 'Z');
    EXPECT_EQ(text.substr(text.size() - (drawn.size() - 1)) + "Z", drawn);
    EXPECT_EQ(drawnAt + 6 * static_cast<int>(drawn.size()), caretAt);
    EXPECT_EQ(caretAt, format.Left + format.Width() - 1);
    // A click in the middle of what shows lands on the character drawn there.
    Backend->Click(edit->ClientToScreen({drawnAt + 6 * 10 + 1, 5}));
    EXPECT_EQ(edit->SelStart(), 100001 - static_cast<int>(drawn.size()) + 10);
}

// A composition in the middle of 100,000 characters paints, underlines and points the input
// method at what shows around it.
TEST_F(EditLayoutTest, ACompositionInALongTextPaintsWhatShows) {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 100);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetBounds(0, 0, 200, 21);
    form->Show();
    Pump();
    edit->SetFocus();
    edit->SetText(String(100000, 'a'));
    edit->SetSelStart(50000);
    ASSERT_TRUE(Backend->Compose("にほ", 1));
    const int dx = edit->ClientToScreen({0, 0}).X - form->ClientToScreen({0, 0}).X;
    const TRect format = edit->FormatRect();
    String drawn;
    int drawnAt = 0, caretAt = -1;
    TRect underline;
    for (const TPaintOp& op : Backend->Paint(form->Handle())) {
        if (op.Kind == poText) {
            drawn = op.Text;
            drawnAt = op.Rect.Left - dx;
        }
        if (op.Kind == poFillRect && op.Rect.Width() == 1)
            caretAt = op.Rect.Left - dx;
        if (op.Kind == poFillRect && op.Rect.Height() == 1)
            underline = op.Rect;
    }
    // 6 pixels an ASCII character, 11 the others: the composition is in view, with the text
    // either side of it that fits.
    ASSERT_LE(drawn.size(), static_cast<std::size_t>(format.Width() / 6 + 8));
    const std::size_t at = drawn.find("にほ");
    ASSERT_NE(at, String::npos) << drawn;
    EXPECT_EQ(drawn.substr(0, at), String(at, 'a'));
    EXPECT_EQ(drawn.substr(at + 6), String(drawn.size() - at - 6, 'a'));
    const int left = drawnAt + 6 * static_cast<int>(at);
    EXPECT_EQ(underline.Left - dx, left);
    EXPECT_EQ(underline.Right - dx, std::min(left + 22, format.Right)) << "cut where it shows";
    EXPECT_EQ(caretAt, left + 11) << "after に, the composition's cursor";
    EXPECT_GE(caretAt, format.Left);
    EXPECT_LT(caretAt, format.Right);
    const TPoint surface = form->ClientToScreen({0, 0});
    EXPECT_EQ(Backend->ImeQuery().CaretRect.Left, edit->ClientToScreen({caretAt, 0}).X - surface.X);
}

} // namespace
