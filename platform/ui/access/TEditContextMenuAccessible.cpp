#include "platform/ui/access/TEditContextMenuAccessible.h"

#include "platform/ui/window/Messages.h"

TAccessiblePart TEditContextMenuAccessible::Item(int Index) const {
    TAccessiblePart item = TListBoxAccessible::Item(Index);
    item.Role = TAccessibleRole::MenuItem;
    item.States.Selectable = false;
    item.States.Disabled = !Menu().CommandEnabled(static_cast<TEditCommand>(Index));
    item.Pressable = !item.States.Disabled;
    return item;
}

void TEditContextMenuAccessible::Press(int Part) {
    if (Part < 0 || Part >= PartCount() || !Item(Part).Pressable)
        return;
    // A press and a release on the item: the menu runs the command and closes as for a click.
    const TRect r = Menu().ItemRect(Part);
    const LPARAM middle = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Menu().Perform(WM_LBUTTONDOWN, MK_LBUTTON, middle);
    Menu().Perform(WM_LBUTTONUP, 0, middle);
}
