/*
 * Turns list rows into parts. Part checks the index before it calls Item, so an override of Item
 * may rely on a valid one.
 */
#include "platform/ui/access/TListBoxAccessible.h"

TAccessiblePart TListBoxAccessible::Part(int Index) const {
    if (Index < 0 || Index >= List().Count())
        return TAccessiblePart();
    return Item(Index);
}

TAccessiblePart TListBoxAccessible::Item(int Index) const {
    TAccessiblePart item;
    item.Role = TAccessibleRole::ListItem;
    item.Name = List().Items()->Strings(Index);
    const TRect r = List().ItemRect(Index);
    item.Bounds = ClientToScreen(r);
    // An empty item rectangle is taken as scrolled out of view.
    item.States.Invisible = IsRectEmpty(r) || !List().IsVisibleOnScreen();
    item.States.Selectable = true;
    item.States.Selected = Index == List().ItemIndex();
    return item;
}
