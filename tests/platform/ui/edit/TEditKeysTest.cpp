/*
 * Checks the table that turns a key, its shift state and the presence of a selection into an edit
 * command and a flag to extend the selection. EditKeyAction is called directly, without an engine,
 * text or clipboard, so a case depends on nothing but its own three inputs.
 */
#include "platform/ui/edit/TEditKeys.h"

#include "platform/ui/window/Messages.h"
#include "tests/TableCases.h"

namespace {

TEST(EditKeys, EachKeyAndShiftStateMapsToItsCommand) {
    struct Case {
        const char* Name;
        int Key;
        TShiftState Shift;
        // Matters to the plain arrows, which fold a selection to its edge instead of moving by a
        // character; with Shift or Ctrl they move all the same.
        bool HasSelection;
        // Where a case gives the command alone, Extend is false.
        TEditKeyAction Expected;
    };
    const TShiftState none;
    const TShiftState shift{ssShift};
    const TShiftState ctrl{ssCtrl};
    const TShiftState ctrlShift{ssCtrl, ssShift};
    const TShiftState alt{ssAlt};
    // Alt is passed over with an arrow, turns Backspace into undo, and keeps Ctrl+V from being a
    // paste.
    const TShiftState ctrlAlt{ssCtrl, ssAlt};
    const Case cases[] = {
        {"left", VK_LEFT, none, false, {ekCharLeft}},
        {"left folds a selection to its start", VK_LEFT, none, true, {ekCollapseStart}},
        {"right folds a selection to its end", VK_RIGHT, none, true, {ekCollapseEnd}},
        {"shift+left extends", VK_LEFT, shift, true, {ekCharLeft, true}},
        {"ctrl+left by word, even over a selection", VK_LEFT, ctrl, true, {ekWordLeft}},
        {"ctrl+shift+right extends by word", VK_RIGHT, ctrlShift, false, {ekWordRight, true}},
        {"alt+right still moves", VK_RIGHT, alt, false, {ekCharRight}},
        {"home", VK_HOME, none, true, {ekLineStart}},
        {"shift+end extends", VK_END, shift, false, {ekLineEnd, true}},
        {"backspace", VK_BACK, none, false, {ekDeleteBack}},
        {"alt+backspace undoes", VK_BACK, alt, false, {ekUndo}},
        {"delete", VK_DELETE, none, false, {ekDeleteForward}},
        {"shift+delete cuts", VK_DELETE, shift, true, {ekCut}},
        {"ctrl+insert copies", VK_INSERT, ctrl, true, {ekCopy}},
        {"ctrl+shift+insert copies", VK_INSERT, ctrlShift, true, {ekCopy}},
        {"shift+insert pastes", VK_INSERT, shift, false, {ekPaste}},
        {"insert alone is no edit", VK_INSERT, none, false, {ekNone}},
        {"ctrl+a", 'A', ctrl, false, {ekSelectAll}},
        {"ctrl+c", 'C', ctrl, true, {ekCopy}},
        {"ctrl+x", 'X', ctrl, true, {ekCut}},
        {"ctrl+v", 'V', ctrl, false, {ekPaste}},
        {"ctrl+shift+z undoes", 'Z', ctrlShift, false, {ekUndo}},
        {"ctrl+alt+v is a menu's, not the edit's", 'V', ctrlAlt, false, {ekNone}},
        {"a letter without ctrl is typing", 'V', none, false, {ekNone}},
        {"another ctrl letter", 'Q', ctrl, false, {ekNone}},
        {"a function key", VK_F5, none, false, {ekNone}},
    };
    ForEachCase(cases, [](const Case& c) {
        const TEditKeyAction action = EditKeyAction(c.Key, c.Shift, c.HasSelection);
        EXPECT_EQ(action.Command, c.Expected.Command);
        // Compared in every case, since Shift doesn't always extend: with Delete or Insert it
        // picks the command, cut or paste, and Extend must stay false.
        EXPECT_EQ(action.Extend, c.Expected.Extend);
    });
}

} // namespace
