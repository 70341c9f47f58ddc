#pragma once
// A grid's in-place editor: editable text named by the header of the column it edits; with a
// button (an ellipsis or a drop-down arrow), that button as a pressable part named by what it
// does (ButtonName) or else by the symbol it shows. While the grid refuses its text, the
// refusal's message (the hint under it) is its description and it is an invalid entry. It sits
// in the cell it edits, which a reader hears of before it, so that a move to another cell (its
// row and column header) is heard.

#include "platform/ui/access/TEditAccessible.h"
#include "platform/ui/grid/TInplaceEdit.h"

class TInplaceEditList;

class TInplaceEditAccessible : public TEditAccessible {
public:
    explicit TInplaceEditAccessible(TInplaceEdit& Editor) : TEditAccessible(Editor) {}

    String Name() const override;
    String Description() const override;
    TAccessibleStates States() const override;
    TControl* FocusContext(int& Part) const override;
    TControl* Container(int& Part) const override;
    int PartCount() const override;
    TAccessiblePart Part(int Index) const override;
    void Press(int Part) override;

private:
    TInplaceEdit& Editor() const { return static_cast<TInplaceEdit&>(Control()); }
    TInplaceEditList* WithButton() const;
};
