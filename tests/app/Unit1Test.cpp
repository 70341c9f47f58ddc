// The main form as its layout makes it, on the headless backend.

#include "Unit1Fixture.h"
#include "platform/ui/window/Messages.h"

TEST_F(Unit1Test, TheLayoutMakesTheMainFormWithItsStrip) {
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Owner(), static_cast<TComponent*>(Application));
    EXPECT_EQ(Form1->Name(), "Form1");
    EXPECT_EQ(Form1->Caption(), "Form1");
    // 10 pixels wider than the layout: a vertical scroll bar, when rows come, takes no room from
    // the date columns (10 + 130 + 130, a line after each, the sunken edge, the bar).
    EXPECT_EQ(Form1->ClientWidth(), 294);
    EXPECT_EQ(Form1->ClientHeight(), 182);
    EXPECT_EQ(Form1->Color(), clBtnFace);
    EXPECT_EQ(Form1->Font()->Name(), "Tahoma");
    EXPECT_EQ(Form1->Font()->Height(), -11);
    EXPECT_EQ(Form1->BorderStyle(), bsSizeable);
    EXPECT_EQ(Form1->BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(Form1->Position(), poMainFormCenter);
    EXPECT_FALSE(Form1->Visible()) << "hidden until Application.Run shows it";
    // The handler the layout names is the form's own published method.
    EXPECT_EQ(Form1->OnCreate, TNotifyEvent(Form1, &TForm1::FormCreate));

    ASSERT_NE(Form1->Panel1, nullptr);
    EXPECT_EQ(Form1->FindComponent("Panel1"), Form1->Panel1);
    EXPECT_EQ(Form1->Panel1->Parent(), Form1);
    EXPECT_EQ(Form1->Panel1->Align(), alTop);
    EXPECT_EQ(Form1->Panel1->BevelOuter(), bvNone);
    EXPECT_EQ(Form1->Panel1->Caption(), "");
    EXPECT_EQ(Form1->Panel1->BoundsRect(), Rect(0, 0, 294, 25));
}

TEST_F(Unit1Test, ShownCentredWithACloseBoxAndNoMinimizeOrMaximizeBox) {
    Form1->Show();
    Backend->ProcessNativeEvents(false);
    const auto* window = Backend->Window(Form1->Handle());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible);
    EXPECT_EQ(window->Caption, "Form1");
    const std::uint32_t style = window->Params.Style;
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_NE(style & WS_SYSMENU, 0u);
    EXPECT_NE(style & WS_THICKFRAME, 0u);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
    EXPECT_EQ(window->Params.Owner, 0u) << "the main form carries its own taskbar entry";

    // The stored Left and Top give way to the centring; the surface is the client area.
    EXPECT_EQ(window->Bounds.Width(), 294);
    EXPECT_EQ(window->Bounds.Height(), 182);
    const TRect outer = Form1->BoundsRect();
    EXPECT_NE(outer.Left, 395);
    EXPECT_LE(std::abs(outer.Left + outer.Width() / 2 - ScreenBounds.Width() / 2), 1);
    EXPECT_LE(std::abs(outer.Top + outer.Height() / 2 - ScreenBounds.Height() / 2), 1);
}

TEST_F(Unit1Test, ResizingByTheBorderKeepsTheStripHeight) {
    Form1->Show();
    Backend->ProcessNativeEvents(false);
    const HWND wnd = Form1->Handle();
    // One size is larger than the layout and one is smaller but still taller than the strip. The
    // last goes back to the layout's own size, to show that nothing is left over from the others.
    for (const TSize size : {TSize{400, 300}, TSize{120, 40}, TSize{284, 182}}) {
        SCOPED_TRACE(size.cx);
        // The position is read afresh each time and kept, so only the size changes. The surface is
        // the client area, so its size is also the client size expected below.
        const TRect surface = Backend->Window(wnd)->Bounds;
        Backend->UserSetBounds(wnd, Bounds(surface.Left, surface.Top, size.cx, size.cy));
        Backend->ProcessNativeEvents(false);
        EXPECT_EQ(Form1->ClientWidth(), size.cx);
        EXPECT_EQ(Form1->ClientHeight(), size.cy);
        EXPECT_EQ(Form1->Panel1->BoundsRect(), Rect(0, 0, size.cx, 25));
    }
}

TEST_F(Unit1Test, TheStripIsPaintedInTheButtonFaceColour) {
    Form1->Show();
    Backend->ProcessNativeEvents(false);
    const std::vector<TPaintOp>& ops = Backend->Paint(Form1->Handle());
    bool stripFilled = false;
    for (const TPaintOp& op : ops) {
        // A larger fill counts too, as long as it covers the strip's 284 by 25 pixels. ColorToRGB
        // is needed because clBtnFace names a system colour, while paint operations hold the
        // actual one.
        if (op.Kind == poFillRect && op.Color == ColorToRGB(clBtnFace) && op.Rect.Top <= 0 &&
            op.Rect.Bottom >= 25 && op.Rect.Left <= 0 && op.Rect.Right >= 284)
            stripFilled = true;
    }
    EXPECT_TRUE(stripFilled);
}

TEST_F(Unit1Test, TheCloseBoxEndsTheProgram) {
    Form1->Show();
    Backend->ProcessNativeEvents(false);
    Backend->RequestClose(Form1->Handle());
    // The request is only acted on when the messages are processed, so this call has to come
    // before the check.
    Application->ProcessMessages();
    // No close query of its own: the main form closes, and Run stops dispatching.
    EXPECT_TRUE(Application->Terminated());
}
