// Alignment follows resizing; painting is recorded.

#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/controls/TSpeedButton.h"
#include "platform/ui/window/WinApi.h"

namespace {

// The tests build small forms on the headless backend, resize or click them as a user would, and
// read back bounds, recorded paint operations, press state and fonts. The form belongs to
// Application and the controls belong to the form, so no test frees anything itself. Expected
// rectangles are in the form's client coordinates, while mouse positions go through ClientToScreen
// first.
class LayoutPaintTest : public UiTest {};

TEST_F(LayoutPaintTest, AlignedChildrenFollowAResizeByTheBorder) {
    auto* form = new TForm(Application);
    form->SetClientSize(284, 182);
    auto* top = new TPanel(form);
    top->SetHeight(25);
    top->SetAlign(alTop);
    top->SetParent(form);
    auto* rest = new TPanel(form);
    // Parented before the bottom strip, yet expected to stop at 172 (182 - 10): alClient takes
    // what the edge strips leave, whatever the order of parenting.
    rest->SetAlign(alClient);
    rest->SetParent(form);
    auto* bottom = new TPanel(form);
    bottom->SetHeight(10);
    bottom->SetAlign(alBottom);
    bottom->SetParent(form);
    form->Show();
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 284, 25));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 172, 284, 182));
    EXPECT_EQ(rest->BoundsRect(), Rect(0, 25, 284, 172));

    const auto* native = Backend->Window(form->Handle());
    TRect b = native->Bounds;
    // Left and top are kept, so only the size changes. The middle panel takes all the growth: 300
    // - 25 - 10 leaves it 265 high, from 25 to 290.
    Backend->UserSetBounds(form->Handle(), {b.Left, b.Top, b.Left + 400, b.Top + 300});
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 25)) << "the strip keeps its height";
    EXPECT_EQ(rest->BoundsRect(), Rect(0, 25, 400, 290));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 290, 400, 300));
}

TEST_F(LayoutPaintTest, APanelPaintsItsFaceAndACentredCaption) {
    auto* form = new TForm(Application);
    form->SetClientSize(200, 100);
    auto* panel = new TPanel(form);
    panel->SetBounds(10, 20, 100, 30);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("Hello");
    panel->SetParent(form);
    panel->Font()->SetName("Tahoma");
    panel->Font()->SetHeight(-10);
    form->Show();
    // The panel's operations are recorded under the form's handle, in the form's coordinates. The
    // pointer text points into this list, so nothing may repaint before the last expectation.
    const auto& ops = Backend->Paint(form->Handle());
    bool face = false;
    const TPaintOp* text = nullptr;
    for (const TPaintOp& op : ops) {
        if (op.Kind == poFillRect && op.Rect == Rect(10, 20, 110, 50) &&
            op.Color == ColorToRGB(clBtnFace))
            face = true;
        if (op.Kind == poText)
            text = &op;
    }
    EXPECT_TRUE(face);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "Hello");
    EXPECT_EQ(text->Font.Name, "Tahoma");
    EXPECT_EQ(text->Color, ColorToRGB(clWindowText));
    // Five characters of five pixels, centred in 100 x 30 at (10, 20).
    EXPECT_EQ(text->Rect, Bounds(10 + (100 - 25) / 2, 20 + (30 - 10) / 2, 25, 10));
    // (100 - 25) / 2 is 37 in integers, so the text starts at (47, 30). Only that corner is tested
    // against the clip.
    EXPECT_TRUE(PtInRect(text->Clip, {text->Rect.Left, text->Rect.Top}));
}

TEST_F(LayoutPaintTest, ASpeedButtonLooksPressedWhileHeldAndClicksOnReleaseOverIt) {
    auto* form = new TForm(Application);
    form->SetClientSize(200, 100);
    auto* button = new TSpeedButton(form);
    button->SetBounds(10, 10, 40, 22);
    button->SetCaption("OK");
    button->SetParent(form);
    int clicks = 0;
    struct TCounter : TObject {
        int* Count;
        void Click(TObject*) { ++*Count; }
    } counter;
    // The button outlives this stack object, so no click may come after the test body ends.
    counter.Count = &clicks;
    button->OnClick = TNotifyEvent(&counter, &TCounter::Click);
    form->Show();
    Backend->ProcessNativeEvents(false);
    TPoint inside = button->ClientToScreen({5, 5});
    Backend->MouseDown(inside);
    EXPECT_TRUE(button->Pressed());
    // x = 100 is past the button's width of 40 but still over the form. The button has to go on
    // following the mouse while it is held.
    Backend->MouseMove(button->ClientToScreen({100, 5}), {ssLeft});
    EXPECT_FALSE(button->Pressed()) << "dragged off it";
    Backend->MouseUp(button->ClientToScreen({100, 5}));
    EXPECT_EQ(clicks, 0);
    Backend->Click(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(GetFocus(), form->Handle()) << "a speed button takes no focus";
}

TEST_F(LayoutPaintTest, ChildrenTakeTheParentFontUntilTheyGetTheirOwn) {
    auto* form = new TForm(Application);
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    form->Font()->SetName("ＭＳ ゴシック");
    EXPECT_EQ(panel->Font()->Name(), "ＭＳ ゴシック");
    EXPECT_TRUE(panel->ParentFont());
    // Changing one property detaches the whole font. The name taken from the form stays with the
    // panel, so the later change to Tahoma no longer reaches it.
    panel->Font()->SetHeight(-13);
    EXPECT_FALSE(panel->ParentFont());
    form->Font()->SetName("Tahoma");
    EXPECT_EQ(panel->Font()->Name(), "ＭＳ ゴシック");
}

} // namespace
