// The calendar alone, as --pick shows it: open on its date, a pick printed in the format given,
// anything else printing nothing.

#include "app/PickForm.h"

#include "platform/backend/headless/THeadlessBackend.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/window/WinApi.h"
#include "tests/platform/backend/headless/ResetApplication.h"

#include <gtest/gtest.h>

namespace {

// The form runs on the headless backend, opened on 4 January 2019. Tests send it clicks and keys,
// let the application handle its messages, then read standard output, the exit code and whether
// the application has ended. Output is captured only around the action, so whatever is printed
// comes from the pick.
class PickFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Backend = &THeadlessBackend::Install();
        // The screen is set before the application starts and the form exists, so that both find
        // it in place.
        Backend->SetScreens({{Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 738)}});
        Application->Initialize();
        Application->CreateForm(Form);
    }
    void TearDown() override {
        ResetApplication(*Backend);
        // One test turns this off; it is put back here so that the next one does not start without
        // it.
        Backend->SetPopupsTakeInput(true);
    }
    // The order matters: the native events make the window active, which is what opens the
    // calendar, and the messages that follow from it are handled after that.
    void Open(const String& Format) {
        Form->Open(EncodeDate(2019, 1, 4), Format);
        Backend->ProcessNativeEvents(false);
        Application->ProcessMessages();
    }
    // The middle of a cell in screen coordinates, as Click takes them. Columns start at Sunday and
    // row 0 holds the day names, so in January 2019 row 1 ends on the 5th, row 2 starts on the
    // 6th, and column 0 of row 4 is the 20th.
    TPoint DayPoint(int ACol, int ARow) const {
        TCalendar* calendar = Form->CalendarForm()->Calendar;
        const TRect r = calendar->CellRect(ACol, ARow);
        return calendar->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }

    THeadlessBackend* Backend = nullptr;
    TPickForm* Form = nullptr;
};

} // namespace

TEST_F(PickFormTest, APickPrintsTheDateInTheFormatGiven) {
    Open("yyyy年mm月dd日");
    ASSERT_TRUE(Form->CalendarForm()->Visible()) << "the calendar opens once the window is active";
    const TRect popup = Form->CalendarForm()->BoundsRect();
    const TPoint client = Form->ClientToScreen({0, 0});
    EXPECT_EQ(TPoint(popup.Left, popup.Top), client) << "over the window's client area";
    testing::internal::CaptureStdout();
    Backend->Click(DayPoint(0, 4)); // Sunday the 20th
    Application->ProcessMessages();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2019年01月20日\n");
    EXPECT_EQ(Form->ExitCode(), 0);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(PickFormTest, EscapePrintsNothing) {
    Open("yyyy-mm-dd");
    testing::internal::CaptureStdout();
    Backend->PressKey(VK_ESCAPE);
    Application->ProcessMessages();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // 1 against the 0 of a pick lets a calling script tell a cancelled calendar from a chosen date
    // without looking at the output.
    EXPECT_EQ(Form->ExitCode(), 1);
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(PickFormTest, TitleNamesTheWindowAndTextStandsAboveTheCalendar) {
    // Calls the form directly, since the fixture's Open passes neither title nor text.
    Form->Open(EncodeDate(2019, 1, 4), "%Y-%m-%d", "開始日", "開始日を選んでください");
    Backend->ProcessNativeEvents(false);
    Application->ProcessMessages();
    EXPECT_EQ(Form->Caption(), "開始日");
    ASSERT_NE(Form->TextPanel(), nullptr);
    EXPECT_EQ(Form->TextPanel()->Caption(), "開始日を選んでください");
    const TRect popup = Form->CalendarForm()->BoundsRect();
    const TPoint below = Form->ClientToScreen({0, Form->TextPanel()->Height()});
    EXPECT_EQ(TPoint(popup.Left, popup.Top), below) << "the calendar under the text";
    // The window is exactly as high as the text and the calendar together, with no gap and nothing
    // cut off.
    EXPECT_EQ(Form->ClientHeight(), Form->TextPanel()->Height() + popup.Bottom - popup.Top);
    testing::internal::CaptureStdout();
    Backend->Click(DayPoint(0, 4)); // Sunday the 20th
    Application->ProcessMessages();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2019-01-20\n");
}

// Where the calendar could not take the input, a click beside it is told to nobody: the window
// says how to close it instead, and the calendar keeps its place above the line.
TEST_F(PickFormTest, ACalendarThatHearsNoClickBesideItSaysHowToClose) {
    Open("yyyy-mm-dd");
    EXPECT_EQ(Form->CloseHint(), nullptr) << "a calendar that takes the input closes by a click";
    // The form is made anew, so the second opening owes nothing to the first. The backend is
    // switched before Open, because by the end of Open the hint is already expected.
    ResetApplication(*Backend);
    Application->Initialize();
    Application->CreateForm(Form);
    Backend->SetPopupsTakeInput(false);
    Open("yyyy-mm-dd");
    ASSERT_TRUE(Form->CalendarForm()->Visible());
    ASSERT_NE(Form->CloseHint(), nullptr);
    EXPECT_EQ(Form->CloseHint()->Caption(), "Esc キーで閉じます");
    const TRect popup = Form->CalendarForm()->BoundsRect();
    const TPoint hint = Form->CloseHint()->ClientToScreen({0, 0});
    // The top of the hint is the bottom edge of the calendar: they touch without overlapping.
    EXPECT_EQ(hint.Y, popup.Bottom) << "the line under the calendar, not under it hidden";
    EXPECT_EQ(Form->ClientHeight(), popup.Height() + Form->CloseHint()->Height());
    testing::internal::CaptureStdout();
    // The key the hint names must work even though the popup does not take the input.
    Backend->PressKey(VK_ESCAPE);
    Application->ProcessMessages();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Form->ExitCode(), 1);
}
