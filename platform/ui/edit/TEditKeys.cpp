#include "platform/ui/edit/TEditKeys.h"

#include "platform/ui/window/Messages.h"

namespace {

// The arrows: a plain one folds a selection to its side, otherwise the caret moves by a
// character or, with Ctrl, by a word.
TEditKeyAction arrow(bool Right, TShiftState Shift, bool HasSelection) {
    const bool shift = Shift.Contains(ssShift);
    const bool ctrl = Shift.Contains(ssCtrl);
    if (!shift && !ctrl && HasSelection)
        return {Right ? ekCollapseEnd : ekCollapseStart};
    if (ctrl)
        return {Right ? ekWordRight : ekWordLeft, shift};
    return {Right ? ekCharRight : ekCharLeft, shift};
}

// The clipboard's and undo's Ctrl+letter keys (not with Alt, which is a menu's).
TEditKeyAction ctrlLetter(int Key) {
    switch (Key) {
    case 'A':
        return {ekSelectAll};
    case 'C':
        return {ekCopy};
    case 'X':
        return {ekCut};
    case 'V':
        return {ekPaste};
    case 'Z':
        return {ekUndo};
    default:
        return {};
    }
}

} // namespace

TEditKeyAction EditKeyAction(int Key, TShiftState Shift, bool HasSelection) {
    const bool shift = Shift.Contains(ssShift);
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool alt = Shift.Contains(ssAlt);
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
        return arrow(Key == VK_RIGHT, Shift, HasSelection);
    case VK_HOME:
        return {ekLineStart, shift};
    case VK_END:
        return {ekLineEnd, shift};
    case VK_BACK:
        return {alt ? ekUndo : ekDeleteBack};
    case VK_DELETE:
        return {shift ? ekCut : ekDeleteForward};
    case VK_INSERT:
        return {ctrl ? ekCopy : shift ? ekPaste : ekNone};
    default:
        return ctrl && !alt ? ctrlLetter(Key) : TEditKeyAction{};
    }
}
