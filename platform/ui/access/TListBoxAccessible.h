#pragma once
// A list box (the grid's pick list): a list whose items are its parts, the chosen one selected.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/lists/TCustomListBox.h"

class TListBoxAccessible : public TAccessible {
public:
    explicit TListBoxAccessible(TCustomListBox& List) : TAccessible(List) {}

    TAccessibleRole Role() const override { return TAccessibleRole::List; }
    String Name() const override { return String(); }
    int PartCount() const override { return List().Count(); }
    TAccessiblePart Part(int Index) const override;
    int FocusedPart() const override { return List().ItemIndex(); }

protected:
    TCustomListBox& List() const { return static_cast<TCustomListBox&>(Control()); }
    // An item as the list shows it, with the role of its kind of list.
    virtual TAccessiblePart Item(int Index) const;
};
