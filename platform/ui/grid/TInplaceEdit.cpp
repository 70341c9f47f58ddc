#include "platform/ui/grid/TInplaceEdit.h"

#include "platform/ui/grid/TCustomGrid.h"
#include "platform/ui/window/WinApi.h"

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    SetTabStop(false);
    SetBorderStyle(bsNone);
    SetVisible(false);
}

void TInplaceEdit::CreateParams(TCreateParams& Params) {
    TCustomMaskEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE;
    Params.Style &= ~WS_TABSTOP;
}

void TInplaceEdit::Hide() {
    if (!HandleAllocated() || !Visible())
        return;
    // The grid takes the focus before the window goes, so that the focus never falls back
    // to the form in between.
    if (Focused() && FGrid && FGrid->HandleAllocated())
        ::SetFocus(FGrid->Handle());
    Invalidate();
    SetVisible(false);
}

void TInplaceEdit::Move(const TRect& Loc) {
    HandleNeeded();
    // A cell out of view: folded to nothing, the editor stays, with the focus and the text.
    SetBoundsRect(IsRectEmpty(Loc) ? TRect{} : Loc);
    if (!Visible())
        SetVisible(true);
    BringToFront();
    BoundsChanged();
    Invalidate();
    if (FGrid && FGrid->Focused())
        ::SetFocus(Handle());
}

void TInplaceEdit::SetFocus() {
    if (HandleAllocated() && Visible() && IsVisibleOnScreen())
        ::SetFocus(Handle());
}

TRect TInplaceEdit::DefaultFormatRect() const {
    return {2, 2, Width() - 2, Height()};
}

void TInplaceEdit::BoundsChanged() {
    TRect r = DefaultFormatRect();
    SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

void TInplaceEdit::UpdateContents() {
    if (!FGrid)
        return;
    SetText(String());
    SetEditMask(FGrid->GetEditMask(FGrid->Col(), FGrid->Row()));
    FOriginalText = FGrid->GetEditText(FGrid->Col(), FGrid->Row());
    SetText(FOriginalText);
    SetMaxLength(FGrid->GetEditLimit());
    FLoadedEditText = EditText();
}

void TInplaceEdit::SendToGrid(int& Key, TShiftState Shift) {
    if (FGrid)
        FGrid->KeyDown(Key, Shift);
    Key = 0;
}

void TInplaceEdit::KeyDown(int& Key, TShiftState Shift) {
    if (FGrid && Key != VK_SHIFT && Key != VK_CONTROL && Key != VK_MENU)
        FGrid->ScrollEditorInView();
    if (FGrid)
        FGrid->HideEditMessage();
    const bool ctrl = Shift.Contains(ssCtrl);
    const bool forwardMovement = FGrid && FGrid->Options().Contains(goAlwaysShowEditor);
    const int length = static_cast<int>(Utf8Length(EditText()));
    const bool leftSide = Engine().Buffer().Caret() == 0 && SelStart() == 0 &&
                          (SelLength() == 0 || SelLength() == length);
    const bool rightSide = Engine().Buffer().Caret() == length &&
                           (SelStart() == 0 || SelLength() == 0) &&
                           SelStart() + SelLength() == length;
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        SendToGrid(Key, Shift);
        return;
    case VK_ESCAPE:
        if (EditText() != FLoadedEditText) {
            // Back to the text the cell had when editing began.
            SetText(FOriginalText);
            FLoadedEditText = EditText();
            SelectAll();
            Key = 0;
            return;
        }
        SendToGrid(Key, Shift);
        return;
    case VK_INSERT:
        if (Shift.Empty()) {
            SendToGrid(Key, Shift);
            return;
        }
        if (Shift == TShiftState{ssShift} && FGrid && !FGrid->CanEditModify()) {
            Key = 0;
            return;
        }
        break;
    case VK_LEFT:
    case VK_HOME:
        if (forwardMovement && (ctrl || leftSide)) {
            SendToGrid(Key, Shift);
            return;
        }
        break;
    case VK_RIGHT:
    case VK_END:
        if (forwardMovement && (ctrl || rightSide)) {
            SendToGrid(Key, Shift);
            return;
        }
        break;
    case VK_F2:
        if (FGrid)
            FGrid->Raise(FGrid->OnKeyDown, FGrid, Key, Shift);
        if (Key == VK_F2) {
            Deselect();
            Key = 0;
        }
        return;
    case VK_TAB:
        // Without goTabs the form moves the focus on; the key is left to it.
        if (!Shift.Contains(ssAlt) && FGrid && FGrid->Options().Contains(goTabs))
            SendToGrid(Key, Shift);
        return;
    case VK_DELETE:
        if (ctrl) {
            SendToGrid(Key, Shift);
            return;
        }
        if (FGrid && !FGrid->CanEditModify()) {
            Key = 0;
            return;
        }
        break;
    case VK_RETURN:
        if (!forwardMovement) {
            SendToGrid(Key, Shift);
            return;
        }
        if (SelLength() == length)
            Deselect();
        else
            SelectAll();
        Key = 0;
        return;
    }
    if (FGrid) {
        FGrid->Raise(FGrid->OnKeyDown, FGrid, Key, Shift);
        if (Key == 0)
            return;
    }
    TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(Char& Key) {
    if (FGrid) {
        FGrid->ScrollEditorInView();
        FGrid->KeyPress(Key);
    }
    if (Key >= 0x20 && FGrid && !FGrid->CanEditAcceptKey(Key)) {
        Key = 0;
        MessageBeep(0);
    }
    if (Key == U'\t' || Key == 0x1B || Key == U'\r' || Key == U'\n')
        Key = 0;
    if (Key >= 0x20 && FGrid && !FGrid->CanEditModify())
        Key = 0;
    if (Key != 0)
        TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (FGrid && FGrid->Options().Contains(goTabs))
            Message.Result |= DLGC_WANTTAB;
        return;
    }
    TCustomMaskEdit::Dispatch(Message);
}

// Unlike the control it derives from, it never takes the focus by Tab, and it starts hidden.
WZ_REGISTER(TInplaceEdit) {
    Published.Property("TabStop", &TInplaceEdit::TabStop, &TInplaceEdit::SetTabStop).Default(false);
    Published.Property("Visible", &TInplaceEdit::Visible, &TInplaceEdit::SetVisible).Default(false);
}
