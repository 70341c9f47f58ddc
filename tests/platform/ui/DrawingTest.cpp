// The canvas helpers, drawn on a control of the test's own and read back from the recording.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TCustomControl.h"
#include "platform/ui/graphics/DrawArrow.h"
#include "platform/ui/graphics/DrawBevel.h"
#include "platform/ui/graphics/DrawButtonFace.h"
#include "platform/ui/graphics/DrawEdge.h"

#include <functional>

namespace {

// Hands its canvas to whatever function a test has set, so that drawing happens inside a real
// paint. Until Draw is set it paints nothing of its own.
class TDrawnBox : public TCustomControl {
public:
    explicit TDrawnBox(TComponent* AOwner) : TCustomControl(AOwner) {}
    std::function<void(TCanvas&)> Draw;

protected:
    void Paint() override {
        if (Draw)
            Draw(*Canvas());
    }
};

// One recorded fill. The colour is the resolved one, because that is what the recording holds.
struct TFill {
    TRect Rect;
    TColorRef Color;
    bool operator==(const TFill&) const = default;
};

// Lets a failed comparison print the rectangle and colour instead of raw bytes. The stream is put
// back to decimal, or later numbers would come out in hex.
std::ostream& operator<<(std::ostream& Out, const TFill& Fill) {
    const TRect& r = Fill.Rect;
    return Out << "{" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " #"
               << std::hex << Fill.Color << std::dec << "}";
}

class DrawingTest : public UiTest {
protected:
    // The base fixture is set up before the form is made. The box sits at 10,10 in the form, so a
    // drawing that mixes up the two coordinate systems is noticed.
    void SetUp() override {
        UiTest::SetUp();
        Form = new TForm(Application);
        Form->SetClientSize(200, 100);
        Box = new TDrawnBox(Form);
        Box->SetBounds(10, 10, 40, 40);
        Box->SetParent(Form);
        Form->Show();
    }
    // The fills the drawing makes, in the box's coordinates, after the box's own background.
    std::vector<TFill> Fills(std::function<void(TCanvas&)> Draw) {
        // Fills the whole box with fuchsia first, as a marker: the recording covers the entire
        // form, and the drawing under test begins after this fill.
        Box->Draw = [Draw](TCanvas& Canvas) {
            Canvas.Brush()->SetColor(clFuchsia);
            Canvas.FillRect({0, 0, 40, 40});
            Draw(Canvas);
        };
        const TPoint b = Box->ClientToScreen({0, 0});
        const TPoint f = Form->ClientToScreen({0, 0});
        std::vector<TFill> fills;
        bool started = false;
        for (const TPaintOp& op : Backend->Paint(Form->Handle())) {
            if (op.Kind != poFillRect)
                continue;
            TRect r = op.Rect;
            // Recorded rectangles are relative to the form. The box's origin lies at 10,10, so the
            // shift is -10,-10 and the marker 10,10,50,50 becomes 0,0,40,40.
            OffsetRect(r, f.X - b.X, f.Y - b.Y);
            if (started)
                fills.push_back({r, op.Color});
            // Set after the push above, so the marker itself stays out of the result.
            started |= r == Rect(0, 0, 40, 40) && op.Color == ColorToRGB(clFuchsia);
        }
        return fills;
    }
    TForm* Form = nullptr;
    TDrawnBox* Box = nullptr;
};

// Resolves the colour as the recording does; a system colour constant compared directly would not
// match.
TFill Fill(int L, int T, int R, int B, TColor Color) {
    return {Rect(L, T, R, B), ColorToRGB(Color)};
}

TEST_F(DrawingTest, ArrowsPointTheirWayFromTheMiddleOfTheirRectangle) {
    // Inside a 17-pixel arrow button: 13 pixels, an arrow four deep and seven wide.
    const TColor c = clBtnText;
    struct Case {
        TArrowDirection Direction;
        std::vector<TFill> Lines;
    };
    // Right and bottom are exclusive. Seven of 13 pixels leave 6, so the widest line starts at 3;
    // four of 13 leave 9, halved and cut to 4, so the arrow takes rows 4 to 7. The widths 7, 5, 3,
    // 1 shrink by one pixel at each end. Lines are compared in drawing order, top to bottom or
    // left to right, whichever way the arrow points.
    const Case cases[] = {
        {adDown,
         {Fill(3, 4, 10, 5, c), Fill(4, 5, 9, 6, c), Fill(5, 6, 8, 7, c), Fill(6, 7, 7, 8, c)}},
        {adUp,
         {Fill(6, 4, 7, 5, c), Fill(5, 5, 8, 6, c), Fill(4, 6, 9, 7, c), Fill(3, 7, 10, 8, c)}},
        {adLeft,
         {Fill(4, 6, 5, 7, c), Fill(5, 5, 6, 8, c), Fill(6, 4, 7, 9, c), Fill(7, 3, 8, 10, c)}},
        {adRight,
         {Fill(4, 3, 5, 10, c), Fill(5, 4, 6, 9, c), Fill(6, 5, 7, 8, c), Fill(7, 6, 8, 7, c)}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(Fills([&](TCanvas& C) {
                      DrawArrow(C, {0, 0, 13, 13}, k.Direction, c);
                  }),
                  k.Lines)
            << k.Direction;
    EXPECT_TRUE(Fills([&](TCanvas& C) {
                    DrawArrow(C, {0, 0, 2, 13}, adDown, c);
                }).empty())
        << "no room for one";
}

TEST_F(DrawingTest, AButtonFaceIsRaisedOrPushedInAndSaysWhereItsContentGoes) {
    TRect content;
    // Besides the fills it returns, each call leaves the content rectangle of that state in
    // content.
    auto face = [&](bool Down) {
        return Fills([&](TCanvas& C) {
            // The caller's clear brush neither stops the face nor is lost to it.
            C.Brush()->SetStyle(bsClear);
            content = DrawButtonFace(C, {0, 0, 17, 17}, Down);
            EXPECT_EQ(C.Brush()->Style(), bsClear);
        });
    };
    // The order matters at the corners, where lines overlap: the dark right line comes after the
    // light top line, so pixel 16,0 ends up dark. The inner ring repeats this one pixel further
    // in.
    EXPECT_EQ(face(false), (std::vector<TFill>{
                               Fill(0, 0, 17, 17, clBtnFace),
                               Fill(0, 0, 17, 1, cl3DLight),
                               Fill(0, 0, 1, 17, cl3DLight),
                               Fill(0, 16, 17, 17, cl3DDkShadow),
                               Fill(16, 0, 17, 17, cl3DDkShadow),
                               Fill(1, 1, 16, 2, clBtnHighlight),
                               Fill(1, 1, 2, 16, clBtnHighlight),
                               Fill(1, 15, 16, 16, clBtnShadow),
                               Fill(15, 1, 16, 16, clBtnShadow),
                           }));
    // Two rings of one pixel on each side leave 17 - 4 = 13 pixels.
    EXPECT_EQ(content, Rect(2, 2, 15, 15));
    EXPECT_EQ(face(true), (std::vector<TFill>{
                              Fill(0, 0, 17, 17, clBtnFace),
                              Fill(0, 0, 17, 1, clBtnShadow),
                              Fill(0, 0, 1, 17, clBtnShadow),
                              Fill(0, 16, 17, 17, clBtnShadow),
                              Fill(16, 0, 17, 17, clBtnShadow),
                          }));
    // Content centred in 2..15 has its middle at 8.5, and in 2..17 at 9.5, so the larger rectangle
    // is what moves it by one pixel.
    EXPECT_EQ(content, Rect(2, 2, 17, 17)) << "a pixel right and down";
}

TEST_F(DrawingTest, EdgesAndBevelCutsRunAlongTheSidesAskedForAndNest) {
    TRect inside;
    EXPECT_EQ(Fills([&](TCanvas& C) {
                  // Set inside the callback because DrawEdge shrinks the rectangle in place, and
                  // each painting has to start from the full square.
                  inside = {0, 0, 10, 10};
                  // The first colour goes to the top side and the second to the right. Width 2
                  // means two rounds, the second on a rectangle one pixel smaller all round.
                  DrawEdge(C, inside, clRed, clBlue, 2, TBevelEdges{beTop, beRight});
              }),
              (std::vector<TFill>{Fill(0, 0, 10, 1, clRed), Fill(9, 0, 10, 10, clBlue),
                                  Fill(1, 1, 9, 2, clRed), Fill(8, 1, 9, 9, clBlue)}));
    // The left and bottom sides were not drawn, yet they move in as well, so nested content sits
    // the same whichever edges are chosen.
    EXPECT_EQ(inside, Rect(2, 2, 8, 8)) << "smaller on every side";
    EXPECT_TRUE(Fills([&](TCanvas& C) {
                    inside = {0, 0, 10, 10};
                    DrawBevelCut(C, inside, bvSpace, 3);
                }).empty())
        << "a space is blank";
    EXPECT_EQ(inside, Rect(3, 3, 7, 7));
    EXPECT_EQ(Fills([&](TCanvas& C) {
                  inside = {0, 0, 10, 10};
                  // With bkFlat the lowered and the raised cut have the same colour. Each is one
                  // pixel wide, so together they take two from every side.
                  DrawBevel(C, inside, bkFlat, bvLowered, bvRaised, 1, TBevelEdges{beLeft});
              }),
              (std::vector<TFill>{Fill(0, 0, 1, 10, clBtnShadow), Fill(1, 1, 2, 9, clBtnShadow)}));
    EXPECT_EQ(inside, Rect(2, 2, 8, 8));
}

} // namespace
