/*
 * Describes a grid's in-place editor by combining the editor's own text with what its grid knows:
 * the column header, the current cell and the refusal message. The grid is looked up at each
 * question and may be null, which gives empty answers. WithButton decides for PartCount, Part and
 * Press alike whether there is a button.
 */
#include "platform/ui/access/TInplaceEditAccessible.h"

#include "platform/ui/grid/TInplaceEditList.h"
#include "platform/ui/grid/TStringGrid.h"
#include "platform/ui/window/Messages.h"

String TInplaceEditAccessible::Name() const {
    auto* grid = dynamic_cast<TStringGrid*>(Editor().Grid());
    if (!grid || grid->FixedRows() == 0)
        return String();
    // The last fixed row lies directly above the data: with 2 fixed rows the name comes from row
    // 1.
    return grid->Cells(grid->Col(), grid->FixedRows() - 1);
}

String TInplaceEditAccessible::Description() const {
    TCustomGrid* grid = Editor().Grid();
    return grid ? grid->EditMessage() : String();
}

TAccessibleStates TInplaceEditAccessible::States() const {
    TAccessibleStates states = TEditAccessible::States();
    states.Invalid = !Description().empty();
    return states;
}

TControl* TInplaceEditAccessible::FocusContext(int& Part) const {
    Part = -1;
    TCustomGrid* grid = Editor().Grid();
    if (!grid)
        return nullptr;
    // Must match the part numbering of TGridAccessible: row 2, column 3 in a grid of 5 columns is
    // part 2 * 5 + 3 = 13.
    Part = grid->Row() * grid->ColCount() + grid->Col();
    return grid;
}

TControl* TInplaceEditAccessible::Container(int& Part) const {
    // Hidden, it edits no cell.
    if (!Editor().Visible()) {
        Part = -1;
        return nullptr;
    }
    return FocusContext(Part);
}

TInplaceEditList* TInplaceEditAccessible::WithButton() const {
    auto* list = dynamic_cast<TInplaceEditList*>(&Editor());
    // A list editor in the esSimple style counts as having no button.
    return list && list->EditStyle() != esSimple ? list : nullptr;
}

int TInplaceEditAccessible::PartCount() const {
    return WithButton() ? 1 : 0;
}

TAccessiblePart TInplaceEditAccessible::Part(int Index) const {
    TInplaceEditList* list = WithButton();
    if (!list || Index != 0)
        return TAccessiblePart();
    TAccessiblePart button;
    button.Role = TAccessibleRole::PushButton;
    button.Name = list->ButtonName();
    if (button.Name.empty())
        button.Name = list->EditStyle() == esEllipsis ? "…" : "▼";
    button.States.Disabled = !list->Enabled();
    button.States.Invisible = !list->IsVisibleOnScreen();
    button.Bounds = ClientToScreen(list->ButtonRect());
    button.Pressable = list->Enabled();
    return button;
}

void TInplaceEditAccessible::Press(int Part) {
    TInplaceEditList* list = WithButton();
    if (!list || Part != 0 || !list->Enabled())
        return;
    // A press and a release on the button's middle: whatever a click does, in its order.
    const TRect r = list->ButtonRect();
    // Mouse messages carry client coordinates, so ButtonRect is used unconverted, unlike in Part:
    // a button from 80 to 100 across and 0 to 20 down is pressed at (90, 10).
    const LPARAM middle = MAKELPARAM((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    list->Perform(WM_LBUTTONDOWN, MK_LBUTTON, middle);
    list->Perform(WM_LBUTTONUP, 0, middle);
}
