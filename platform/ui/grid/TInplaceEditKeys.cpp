/*
 * Maps one key press to an action by a single switch that changes nothing itself;
 * TInplaceEdit::KeyDown carries the action out. Keys without a case fall to Edit.
 */
#include "platform/ui/grid/TInplaceEditKeys.h"

#include "platform/ui/window/Messages.h"

TInplaceEditKeyAction InplaceEditKeyAction(int Key, TShiftState Shift,
                                           const TInplaceEditKeyState& State) {
    using enum TInplaceEditKeyAction;
    const bool ctrl = Shift.Contains(ssCtrl);
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        return ToGrid;
    case VK_ESCAPE:
        return State.TextChanged ? RestoreText : ToGrid;
    case VK_INSERT:
        if (Shift.Empty())
            return ToGrid;
        // Shift+Insert is paste, so a cell that may not change swallows it; Ctrl+Insert, which
        // copies, goes on to the edit.
        return Shift == TShiftState{ssShift} && !State.CanModify ? Swallow : Edit;
    case VK_LEFT:
    case VK_HOME:
        return State.AlwaysShowEditor && (ctrl || State.AtStart) ? ToGrid : Edit;
    case VK_RIGHT:
    case VK_END:
        return State.AlwaysShowEditor && (ctrl || State.AtEnd) ? ToGrid : Edit;
    case VK_F2:
        return F2;
    case VK_F1:
        return Shift.Empty() ? ToGrid : Edit;
    case VK_TAB:
        return !Shift.Contains(ssAlt) && State.Tabs ? ToGrid : LeaveToForm;
    case VK_DELETE:
        if (ctrl)
            return ToGrid;
        return State.CanModify ? Edit : Swallow;
    case VK_RETURN:
        if (!State.AlwaysShowEditor)
            return ToGrid;
        // With a text in the cell, repeated presses alternate, since each one changes AllSelected.
        return State.AllSelected ? Deselect : SelectAll;
    }
    return Edit;
}
