#pragma once
// An edit's context menu: a popup menu of its commands, each enabled only when it applies, each
// pressed as a click runs it.

#include "platform/ui/access/TListBoxAccessible.h"
#include "platform/ui/edit/TEditContextMenu.h"

class TEditContextMenuAccessible : public TListBoxAccessible {
public:
    explicit TEditContextMenuAccessible(TEditContextMenu& Menu) : TListBoxAccessible(Menu) {}

    TAccessibleRole Role() const override { return TAccessibleRole::PopupMenu; }
    void Press(int Part) override;

protected:
    TAccessiblePart Item(int Index) const override;

private:
    TEditContextMenu& Menu() const { return static_cast<TEditContextMenu&>(Control()); }
};
