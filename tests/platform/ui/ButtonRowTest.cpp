// The keyboard along a row of buttons: every key's step for a row that goes round and for one
// that is left at its ends, from each place the keyboard may be.

#include "platform/ui/controls/TButtonRow.h"
#include "platform/ui/window/Messages.h"

#include <gtest/gtest.h>

namespace {

using A = TButtonRowAction;

// Each row gives a key, the shift state, the index of the focused button (-1 when the keyboard is
// on none of them) and whether the row goes round, with the step that must come back. The arrow
// keys go round even where Round is false; only Tab and Shift+Tab depend on it.
TEST(ButtonRowTest, EachKeyTakesItsStep) {
    // The accelerators stand in button order, so 'Y' is button 0 and 'N' button 1; the steps below
    // count on this.
    const std::vector<char> yesNo{'Y', 'N'};
    const struct {
        const char* What;
        int Key;
        TShiftState Shift;
        int Focused;
        bool Round;
        // An empty step in the table is the default TButtonRowStep: the row has no use for the
        // key.
        TButtonRowStep Step;
    } cases[] = {
        {"Tab", VK_TAB, {}, 0, true, {A::Focus, 1}},
        {"Tab past the end goes round", VK_TAB, {}, 1, true, {A::Focus, 0}},
        {"Shift+Tab before the start goes round", VK_TAB, {ssShift}, 0, true, {A::Focus, 1}},
        {"Tab past the end leaves", VK_TAB, {}, 1, false, {A::LeaveForward, -1}},
        {"Shift+Tab before the start leaves", VK_TAB, {ssShift}, 0, false, {A::LeaveBackward, -1}},
        {"Tab into the row", VK_TAB, {}, -1, false, {A::Focus, 0}},
        {"Shift+Tab into the row", VK_TAB, {ssShift}, -1, false, {A::Focus, 1}},
        {"Right", VK_RIGHT, {}, 0, false, {A::Focus, 1}},
        {"Right goes round", VK_RIGHT, {}, 1, false, {A::Focus, 0}},
        {"Down", VK_DOWN, {}, 0, false, {A::Focus, 1}},
        {"Left goes round", VK_LEFT, {}, 0, false, {A::Focus, 1}},
        {"Up", VK_UP, {}, 1, false, {A::Focus, 0}},
        {"Space", VK_SPACE, {}, 1, true, {A::Press, 1}},
        {"Enter", VK_RETURN, {}, 0, true, {A::Press, 0}},
        {"Enter with the keyboard elsewhere", VK_RETURN, {}, -1, false, {}},
        {"a letter", 'Y', {}, 1, true, {A::Press, 0}},
        {"Alt and a letter", 'N', {ssAlt}, 0, true, {A::Press, 1}},
        {"Ctrl and a letter", 'Y', {ssCtrl}, 1, true, {}},
        {"Shift and a letter", 'Y', {ssShift}, 1, true, {}},
        {"a letter of none", 'Q', {}, 1, true, {}},
        {"Alt+Tab", VK_TAB, {ssAlt}, 0, true, {}},
        {"Ctrl+Tab", VK_TAB, {ssCtrl}, 0, true, {}},
        {"Escape", VK_ESCAPE, {}, 0, true, {}},
    };
    // What goes into the failure text, as the rows share one line.
    for (const auto& c : cases)
        EXPECT_EQ(ButtonRowStep(c.Key, c.Shift, c.Focused, yesNo, c.Round), c.Step) << c.What;
    // A 0 accelerator marks a button without one, so key code 0 must not match it and press button
    // 0.
    EXPECT_EQ(ButtonRowStep(0, {}, 0, {0, 0}, true), TButtonRowStep{}) << "no accelerators";
}

} // namespace
