// The mouse's messages, read both ways through one table, and what a control makes of them.

#include "tests/TableCases.h"
#include "tests/platform/ui/UiTestFixture.h"

#include "platform/ui/controls/TPanel.h"
#include "platform/ui/window/MouseMessages.h"

#include <vector>

namespace {

// Mouse messages are checked at two levels. The table test turns each message into an action and a
// button and back again; it calls plain functions and needs no backend. The other test sends
// clicks through the backend and records what arrives in a panel's MouseDown, comparing the whole
// sequence for each button.
TEST(MouseMessages, EachMessageReadsBackAsTheActionThatChoseIt) {
    struct Case {
        const char* Name;
        UINT Msg;
        TMouseAction Action;
        TMouseButton Button;
    };
    // A move carries no button, so mbLeft in the last row is simply what reading one gives. The
    // reverse direction ignores the button, as the check after the loop shows with mbRight.
    const Case cases[] = {
        {"left press", WM_LBUTTONDOWN, maPress, mbLeft},
        {"right press", WM_RBUTTONDOWN, maPress, mbRight},
        {"middle press", WM_MBUTTONDOWN, maPress, mbMiddle},
        {"left double", WM_LBUTTONDBLCLK, maDoubleClick, mbLeft},
        {"right double", WM_RBUTTONDBLCLK, maDoubleClick, mbRight},
        {"middle double", WM_MBUTTONDBLCLK, maDoubleClick, mbMiddle},
        {"left release", WM_LBUTTONUP, maRelease, mbLeft},
        {"right release", WM_RBUTTONUP, maRelease, mbRight},
        {"middle release", WM_MBUTTONUP, maRelease, mbMiddle},
        {"move", WM_MOUSEMOVE, maMove, mbLeft},
    };
    ForEachCase(cases, [](const Case& c) {
        const TMouseMessage read = MouseMessageOf(c.Msg);
        EXPECT_EQ(read.Action, c.Action);
        EXPECT_EQ(read.Button, c.Button);
        EXPECT_EQ(MouseMessageFor(c.Action, c.Button), c.Msg);
    });
    EXPECT_EQ(MouseMessageFor(maMove, mbRight), WM_MOUSEMOVE) << "one move, whatever the button";
    EXPECT_EQ(MouseMessageOf(WM_KEYDOWN).Action, maNone);
    EXPECT_EQ(MouseMessageOf(WM_MOUSEWHEEL).Action, maNone);
}

class TPressRecorder : public TPanel {
public:
    using TPanel::TPanel;
    struct TPress {
        TMouseButton Button;
        bool Double;
        bool operator==(const TPress&) const = default;
    };
    std::vector<TPress> Presses;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        // ssDouble in the shift state is all that tells the second press of a double click from a
        // first press.
        Presses.push_back({Button, Shift.Contains(ssDouble)});
        TPanel::MouseDown(Button, Shift, X, Y);
    }
};

class MouseMessagesTest : public UiTest {};

TEST_F(MouseMessagesTest, EveryButtonsDoubleClickReachesTheControlAsASecondPress) {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 300, 200);
    auto* panel = new TPressRecorder(form);
    panel->SetBounds(10, 10, 100, 50);
    panel->SetParent(form);
    form->Show();
    const TPoint at = panel->ClientToScreen({20, 20});
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        // One panel serves all three buttons, so the presses of the button before must go first.
        panel->Presses.clear();
        Backend->Click(at, button);
        Backend->DoubleClick(at, button);
        // Click presses and releases, but DoubleClick leaves the button down. Without this release
        // the next button's turn would start with this one still held.
        Backend->MouseUp(at, button);
        const std::vector<TPressRecorder::TPress> expected{{button, false}, {button, true}};
        EXPECT_EQ(panel->Presses, expected) << "button " << button;
    }
}

} // namespace
