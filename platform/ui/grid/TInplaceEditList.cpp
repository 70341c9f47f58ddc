/*
 * Adds a button, and behind it a pick list, to the cell editor. UpdateContents asks the grid for
 * the cell's style, which decides whether there is a button, how it is painted and what a press or
 * key does. DropDown fills, sizes and shows the list; CloseUp hides it and, on acceptance, writes
 * the chosen item into the editor. The editor keeps the focus while the list is open and forwards
 * keys to it, whereas the mouse capture passes from the editor to the list. FListVisible tells
 * whether the list is open, and FTracking marks a press that began on the button.
 */
#include "platform/ui/grid/TInplaceEditList.h"

#include "platform/ui/controls/TScrollBarPart.h"
#include "platform/ui/forms/PopupPosition.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/graphics/DrawArrow.h"
#include "platform/ui/graphics/DrawButtonFace.h"
#include "platform/ui/graphics/TCanvasDCScope.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

#include <algorithm>

// ---- TPopupListbox ---------------------------------------------------------------------

TInplaceEditList* TPopupListbox::Editor() const {
    return dynamic_cast<TInplaceEditList*>(Owner());
}

void TPopupListbox::PressOutside(TMouseButton Button) {
    // A press anywhere else closes the list.
    if (TInplaceEditList* editor = Editor(); editor && Button == mbLeft)
        editor->CloseUp(false);
}

void TPopupListbox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TRect items = ItemsRect();
    // Right of the items but inside the client area lies the list's scroll bar; the release that
    // ends such a press must not pick an item or close the list.
    FPressInBar = Button == mbLeft && X >= items.Right && PtInRect(ClientRect(), {X, Y});
    TCustomPopupList::MouseDown(Button, Shift, X, Y);
}

void TPopupListbox::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomPopupList::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    if (FPressInBar) {
        FPressInBar = false;
        return;
    }
    if (TInplaceEditList* editor = Editor())
        editor->CloseUp(PtInRect(ClientRect(), {X, Y}));
}

WZ_REGISTER(TPopupListbox) {}

// ---- TInplaceEditList ------------------------------------------------------------------

TInplaceEditList::TInplaceEditList(TComponent* AOwner) : TInplaceEdit(AOwner) {
    // As wide as a vertical scroll bar, as a drop-down button is.
    FButtonWidth = TScrollBarPart::Thickness(true);
}

TInplaceEditList::~TInplaceEditList() = default;

// The list is owned by the editor, which is how TPopupListbox::Editor finds its way back.
TCustomListBox* TInplaceEditList::PickList() {
    if (!FPickList)
        FPickList = new TPopupListbox(this);
    return FPickList;
}

void TInplaceEditList::SetButtonWidth(int Value) {
    if (Value == FButtonWidth)
        return;
    FButtonWidth = Value;
    Invalidate();
}

void TInplaceEditList::SetEditStyle(TEditStyle Value) {
    if (Value == FEditStyle)
        return;
    FEditStyle = Value;
    Invalidate();
}

TRect TInplaceEditList::ButtonRect() const {
    if (FEditStyle == esSimple)
        return {};
    return {Width() - FButtonWidth, 0, Width(), Height()};
}

bool TInplaceEditList::OverButton(const TPoint& P) const {
    return PtInRect(ButtonRect(), P);
}

void TInplaceEditList::UpdateContents() {
    // The old items stay until the list is next opened; only the mark that they belong to this
    // cell is dropped.
    FPickListLoaded = false;
    if (TCustomGrid* grid = Grid())
        SetEditStyle(Site()->GetEditStyle(grid->Col(), grid->Row()));
    TInplaceEdit::UpdateContents();
}

// BoundsChanged calls this virtually, so the text stays clear of the button: an editor 100 wide
// with a button 17 wide gets a right edge of 81 instead of 98.
TRect TInplaceEditList::DefaultFormatRect() const {
    TRect r = TInplaceEdit::DefaultFormatRect();
    if (FEditStyle != esSimple)
        r.Right -= FButtonWidth;
    return r;
}

void TInplaceEditList::DoEditButtonClick() {
    Raise(OnEditButtonClick, Grid());
}

void TInplaceEditList::DoGetPickListItems() {
    if (FPickListLoaded)
        return;
    if (OnGetPickListItems && Grid()) {
        // The items of the cell loaded before would stay in front of this cell's.
        PickList()->Items()->Clear();
        Raise(OnGetPickListItems, Grid()->Col(), Grid()->Row(), PickList()->Items());
    }
    // An empty result is not remembered, so the next opening asks again. Without a handler, items
    // put into PickList directly are left alone and count as loaded.
    FPickListLoaded = PickList()->Items()->Count() > 0;
}

void TInplaceEditList::DropDown() {
    if (FListVisible || FEditStyle != esPickList)
        return;
    TCustomListBox* list = PickList();
    list->HandleNeeded();
    list->SetWidth(Width());
    DoGetPickListItems();
    list->SetColor(Color());
    list->SetFont(Font());
    const int count = list->Items()->Count();
    // With FDropDownRows 8, 20 items show 8 rows and 3 items show 3; 0, the default, shows them
    // all. At an item height of 16, 8 rows make a height of 132.
    const int rows = FDropDownRows > 0 && count >= FDropDownRows ? FDropDownRows : count;
    list->SetHeight(rows * list->ItemHeight() + 4);
    list->SetItemIndex(Text().empty() ? -1 : list->Items()->IndexOf(Text()));
    TCanvas canvas;
    canvas.SetFont(list->Font());
    // Starts from the width taken from the editor, so long items widen the list but short ones do
    // not make it narrower.
    int widest = list->ClientWidth();
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, canvas.TextWidth(list->Items()->Get(i)));
    list->SetClientWidth(widest);
    const TPoint p = Parent() ? Parent()->ClientToScreen({Left(), Top()}) : TPoint{Left(), Top()};
    const TPoint at = PopupPosition({p.X, p.Y + Height()}, {list->Width(), list->Height()},
                                    {Height(), TPopupSide::Shift});
    list->SetBounds(at.X, at.Y, list->Width(), list->Height());
    list->SetVisible(true);
    FListVisible = true;
    Invalidate();
    // Keys reach the list through the editor's KeyDown and KeyPress, so the editor must have the
    // focus.
    if (HandleAllocated() && !Focused())
        ::SetFocus(Handle());
}

void TInplaceEditList::CloseUp(bool Accept) {
    if (!FListVisible || !FPickList)
        return;
    if (FPickList->MouseCapture())
        FPickList->SetMouseCapture(false);
    // An index of -1 means nothing is selected, and then even an accepting close leaves the text
    // alone.
    const int index = FPickList->ItemIndex();
    const String value = index >= 0 ? FPickList->Items()->Get(index) : String();
    FPickList->SetVisible(false);
    FListVisible = false;
    FPressed = false;
    Invalidate();
    if (Accept && index >= 0 && value != Text() && (!Site() || Site()->CanEditModify())) {
        // The editor's change reaches the cell through EN_CHANGE.
        SetText(value);
        SetModified(true);
    }
}

void TInplaceEditList::TrackButton(int X, int Y) {
    // The button looks pressed only while the pointer is over it, and comes up again when a held
    // press slides off.
    const bool pressed = FTracking && OverButton({X, Y});
    if (pressed == FPressed)
        return;
    FPressed = pressed;
    Invalidate();
}

void TInplaceEditList::StopTracking() {
    if (!FTracking)
        return;
    // The button starts at y 0, so (-1, -1) is outside it: this clears FPressed and repaints if it
    // was set.
    TrackButton(-1, -1);
    FTracking = false;
    if (MouseCapture())
        SetMouseCapture(false);
}

void TInplaceEditList::KeyDown(int& Key, TShiftState Shift) {
    if (FEditStyle == esPickList) {
        const bool alt = Shift.Contains(ssAlt);
        if ((Key == VK_UP || Key == VK_DOWN) && alt) {
            Key = 0;
            if (FListVisible)
                CloseUp(true);
            else
                DropDown();
            return;
        }
        if ((Key == VK_RETURN || Key == VK_ESCAPE) && FListVisible && !alt) {
            const bool accept = Key == VK_RETURN;
            Key = 0;
            CloseUp(accept);
            return;
        }
        if (FListVisible && Key != 0) {
            // The open list takes the keys; those it has no use for come back to it as
            // characters (KeyPress).
            if (FPickList->Perform(WM_KEYDOWN, static_cast<WPARAM>(Key), 0))
                Key = 0;
            // Even a key the list did not use stops here, so the grid does not move to another
            // cell under an open list.
            return;
        }
    }
    if (FEditStyle == esEllipsis && Key == VK_RETURN && Shift == TShiftState{ssCtrl}) {
        Key = 0;
        DoEditButtonClick();
        return;
    }
    TInplaceEdit::KeyDown(Key, Shift);
}

void TInplaceEditList::KeyPress(Char& Key) {
    if (FListVisible) {
        // Characters belong to the open list: they select by the items' beginnings.
        if (FPickList && Key >= 0x20 && Key != 0x7F)
            FPickList->Perform(WM_CHAR, static_cast<WPARAM>(Key), 0);
        Key = 0;
        return;
    }
    TInplaceEdit::KeyPress(Key);
}

void TInplaceEditList::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft && FEditStyle != esSimple && OverButton({X, Y})) {
        if (!Focused() && CanFocus())
            SetFocus();
        if (FListVisible) {
            CloseUp(false);
        } else {
            FTracking = true;
            TrackButton(X, Y);
            if (FEditStyle == esPickList)
                DropDown();
        }
        // Skips the edit's own MouseDown, so that a press on the button does not act on the text
        // beneath it.
        TWinControl::MouseDown(Button, Shift, X, Y);
        return;
    }
    TInplaceEdit::MouseDown(Button, Shift, X, Y);
}

void TInplaceEditList::MouseMove(TShiftState Shift, int X, int Y) {
    if (FTracking) {
        TrackButton(X, Y);
        if (FListVisible && FPickList) {
            const TPoint listPos = FPickList->ScreenToClient(ClientToScreen({X, Y}));
            if (PtInRect(FPickList->ClientRect(), listPos)) {
                // The drag goes on in the list: it takes the press over.
                StopTracking();
                FPickList->SetMouseCapture(true);
                // The list is handed a press of its own at this point, so one drag from the button
                // can select an item, which TPopupListbox::MouseUp accepts on a release inside the
                // list.
                FPickList->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(listPos.X, listPos.Y));
                return;
            }
        }
        TWinControl::MouseMove(Shift, X, Y);
        return;
    }
    TInplaceEdit::MouseMove(Shift, X, Y);
}

void TInplaceEditList::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // This and the next value are read before StopTracking, which clears both flags; an ellipsis
    // click counts only when the release is still over the button.
    const bool wasPressed = FPressed && OverButton({X, Y});
    const bool tracking = FTracking;
    StopTracking();
    if (Button == mbLeft && FEditStyle == esEllipsis && wasPressed) {
        DoEditButtonClick();
    }
    // The open list watches the next press, wherever it lands.
    if (tracking && FListVisible && FPickList)
        FPickList->SetMouseCapture(true);
    TInplaceEdit::MouseUp(Button, Shift, X, Y);
}

void TInplaceEditList::PaintWindow(HDC DC) {
    TInplaceEdit::PaintWindow(DC);
    if (FEditStyle == esSimple || FButtonWidth <= 0)
        return;
    TCanvas canvas;
    const TCanvasDCScope scope(canvas, DC);
    const TRect face = DrawButtonFace(canvas, ButtonRect(), FPressed || FListVisible);
    if (FEditStyle == esPickList) {
        DrawArrow(canvas, face, adDown, clBtnText);
    } else {
        // Three dots along the middle.
        const int cx = face.Left + face.Width() / 2;
        const int cy = face.Top + face.Height() / 2;
        canvas.Brush()->SetColor(clBtnText);
        // Squares of 2 pixels with 1 between them: with cx 8 they span 4 to 6, 7 to 9 and 10 to
        // 12.
        for (int i = -1; i <= 1; ++i)
            canvas.FillRect({cx + i * 3 - 1, cy, cx + i * 3 + 1, cy + 2});
    }
}

void TInplaceEditList::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TInplaceEditList> handlers[] = {
        {WM_KILLFOCUS, &TInplaceEditList::WMKillFocus},
        {WM_CANCELMODE, &TInplaceEditList::StopTracking},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TInplaceEdit::Dispatch(Message);
}

void TInplaceEditList::WMKillFocus(TMessage& Message) {
    // Calls the base's Dispatch, not this class's, whose table would lead straight back here.
    TInplaceEdit::Dispatch(Message);
    CloseUp(false);
}

WZ_REGISTER(TInplaceEditList) {}
