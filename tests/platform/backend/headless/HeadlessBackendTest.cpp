// The headless window system: screens, cursor, clipboard, input hit testing.

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/forms/TScreen.h"
#include "platform/ui/window/TWindowManager.h"
#include "platform/ui/window/WinApi.h"
#include "tests/platform/backend/headless/ResetApplication.h"

#include <gtest/gtest.h>

namespace {

class HeadlessBackendTest : public ::testing::Test {
protected:
    // Two monitors side by side, meeting at x = 1920. The second is shorter (1024 against 1080),
    // and its work area loses 24 at the top where the first loses 40 at the bottom, so a mix-up of
    // the two shows.
    void SetUp() override {
        Backend = &THeadlessBackend::Install();
        Backend->SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)},
                             {Rect(1920, 0, 3200, 1024), Rect(1920, 24, 3200, 1024)}});
    }
    // The forms go first, while the two monitors are still there; then the backend is put back to
    // a single screen.
    void TearDown() override {
        ResetApplication(*Backend);
        Backend->SetScreens({{Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040)}});
    }
    THeadlessBackend* Backend = nullptr;
};

TEST_F(HeadlessBackendTest, MonitorFromPointTakesTheContainingOrTheNearestMonitor) {
    // Right and bottom edges are exclusive: 1919 is the last column of monitor 0 and 1920 the
    // first of monitor 1. The last three points lie on neither; {2500, 1050} is 26 below the last
    // row's edge of monitor 1 but 580 to the right of monitor 0, so 1 is nearest.
    struct {
        TPoint P;
        int Monitor;
    } cases[] = {
        {{0, 0}, 0},      {{1919, 1079}, 0}, {{1920, 0}, 1},   {{5000, 500}, 1},
        {{-300, 200}, 0}, {{2500, 1050}, 1}, {{1000, -50}, 0},
    };
    for (auto& c : cases) {
        TMonitor* m = Screen->MonitorFromPoint(c.P, mdNearest);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->MonitorNum(), c.Monitor) << c.P.X << "," << c.P.Y;
    }
    // The same point that mdNearest gives to monitor 0 has no monitor under mdNull.
    EXPECT_EQ(Screen->MonitorFromPoint({-300, 200}, mdNull), nullptr);
    EXPECT_EQ(Screen->Monitors(1)->WorkareaRect(), Rect(1920, 24, 3200, 1024));
}

TEST_F(HeadlessBackendTest, CursorClipboardBeepAndMetrics) {
    Backend->SetCursorPos({12, 34});
    TPoint p;
    ASSERT_TRUE(GetCursorPos(p));
    EXPECT_EQ(p, (TPoint{12, 34}));
    SetClipboardText("2019年01月02日");
    EXPECT_EQ(ClipboardText(), "2019年01月02日");
    // Only the difference counts, so beeps made before this test do not matter.
    int beeps = Backend->BeepCount();
    MessageBeep();
    EXPECT_EQ(Backend->BeepCount(), beeps + 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
}

TEST_F(HeadlessBackendTest, APressHitsTheTopmostVisibleWindowAndMovesTheCursor) {
    auto* below = new TForm(Application);
    below->SetBounds(100, 100, 300, 300);
    below->Show();
    auto* above = new TForm(Application);
    above->SetBounds(200, 200, 300, 300);
    above->Show();
    Backend->ProcessNativeEvents(false);
    // The forms overlap from 200 to 400 both ways: {250, 250} lies in both and goes to the one
    // shown last, {150, 150} lies in the lower one alone.
    EXPECT_EQ(Backend->TopWindowAt({250, 250}), above->Handle());
    EXPECT_EQ(Backend->TopWindowAt({150, 150}), below->Handle());
    Backend->Click({150, 150});
    EXPECT_EQ(Backend->CursorPos(), (TPoint{150, 150}));
    EXPECT_EQ(GetActiveWindow(), below->Handle());
    EXPECT_EQ(Backend->TopWindowAt({250, 250}), below->Handle()) << "raised by the press";
}

TEST_F(HeadlessBackendTest, WindowsAreCreatedHiddenAndGoWithTheirControl) {
    auto* form = new TForm(Application);
    // The form is never shown here, so its window exists but is not visible.
    HWND h = form->Handle();
    ASSERT_TRUE(Backend->HasWindow(h));
    EXPECT_FALSE(Backend->Window(h)->Visible);
    // The handle was kept in h because form may not be touched after this.
    form->Free();
    EXPECT_FALSE(Backend->HasWindow(h));
    EXPECT_FALSE(IsWindow(h));
}

} // namespace
