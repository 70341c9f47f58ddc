/*
 * Checks the decision of what a key does in the in-place editor: edit the text, go to the grid,
 * restore, select, or be swallowed. The decision depends on the key, the shift state and a small
 * state record alone, so a table of cases covers it without any window. The cases share a few
 * prepared states, each made from state() by setting one flag.
 */
#include "platform/ui/grid/TInplaceEditKeys.h"

#include "platform/ui/window/Messages.h"

#include <gtest/gtest.h>

namespace {

using enum TInplaceEditKeyAction;

// Starts from the record's own defaults, so a case shows just the flags that matter to it.
TInplaceEditKeyState state(bool AlwaysShowEditor = false) {
    TInplaceEditKeyState s;
    s.AlwaysShowEditor = AlwaysShowEditor;
    return s;
}

// One row of the table; Name is printed when the row fails.
struct KeyCase {
    const char* Name;
    int Key;
    TShiftState Shift;
    TInplaceEditKeyState State;
    TInplaceEditKeyAction Action;
};

TEST(InplaceEditKeys, EachKeyInEachStateDoesWhatTheEditorPromises) {
    TInplaceEditKeyState changed = state();
    changed.TextChanged = true;
    TInplaceEditKeyState readOnly = state();
    readOnly.CanModify = false;
    TInplaceEditKeyState tabs = state();
    tabs.Tabs = true;
    TInplaceEditKeyState atStart = state(true);
    atStart.AtStart = true;
    TInplaceEditKeyState atEnd = state(true);
    atEnd.AtEnd = true;
    TInplaceEditKeyState allSelected = state(true);
    allSelected.AllSelected = true;
    // Several rows form pairs that differ in one flag. Left at the start goes to the grid with
    // AlwaysShowEditor and stays in the text without it. Enter in an editor that is always shown
    // switches between selecting all and deselecting, depending on AllSelected.
    const KeyCase cases[] = {
        {"Up", VK_UP, {}, state(), ToGrid},
        {"Down", VK_DOWN, {}, state(), ToGrid},
        {"Page Up", VK_PRIOR, {}, state(), ToGrid},
        {"Page Down with Shift", VK_NEXT, {ssShift}, state(), ToGrid},
        {"Escape, text as loaded", VK_ESCAPE, {}, state(), ToGrid},
        {"Escape, text changed", VK_ESCAPE, {}, changed, RestoreText},
        {"Insert", VK_INSERT, {}, state(), ToGrid},
        {"Shift+Insert", VK_INSERT, {ssShift}, state(), Edit},
        {"Shift+Insert, read-only", VK_INSERT, {ssShift}, readOnly, Swallow},
        {"Ctrl+Insert, read-only", VK_INSERT, {ssCtrl}, readOnly, Edit},
        {"Left", VK_LEFT, {}, state(), Edit},
        {"Left at the start", VK_LEFT, {}, atStart, ToGrid},
        {"Left at the start, editor not always shown",
         VK_LEFT,
         {},
         [] {
             TInplaceEditKeyState s = state();
             s.AtStart = true;
             return s;
         }(),
         Edit},
        {"Home inside the text", VK_HOME, {}, state(true), Edit},
        {"Ctrl+Home", VK_HOME, {ssCtrl}, state(true), ToGrid},
        {"Right at the end", VK_RIGHT, {}, atEnd, ToGrid},
        {"Right inside", VK_RIGHT, {}, state(true), Edit},
        {"Ctrl+End", VK_END, {ssCtrl}, state(true), ToGrid},
        {"F2", VK_F2, {}, state(), F2},
        {"F1 asks the grid why", VK_F1, {}, state(), ToGrid},
        {"Tab without goTabs", VK_TAB, {}, state(), LeaveToForm},
        {"Tab with goTabs", VK_TAB, {}, tabs, ToGrid},
        {"Shift+Tab with goTabs", VK_TAB, {ssShift}, tabs, ToGrid},
        {"Alt+Tab", VK_TAB, {ssAlt}, tabs, LeaveToForm},
        {"Delete", VK_DELETE, {}, state(), Edit},
        {"Delete, read-only", VK_DELETE, {}, readOnly, Swallow},
        {"Ctrl+Delete", VK_DELETE, {ssCtrl}, readOnly, ToGrid},
        {"Enter", VK_RETURN, {}, state(), ToGrid},
        {"Enter, always shown, part selected", VK_RETURN, {}, state(true), SelectAll},
        {"Enter, always shown, all selected", VK_RETURN, {}, allSelected, Deselect},
        {"a letter", 'A', {}, state(), Edit},
        {"Backspace, read-only (the edit refuses it)", VK_BACK, {}, readOnly, Edit},
    };
    // EXPECT and not ASSERT, so one wrong row does not hide the others.
    for (const KeyCase& c : cases)
        EXPECT_EQ(InplaceEditKeyAction(c.Key, c.Shift, c.State), c.Action) << c.Name;
}

} // namespace
