/*
 * Runs the edit window that lies over a grid's current cell. UpdateContents loads mask, text and
 * limit through the host's site, and Move places and shows the window. KeyDown classifies a key
 * with InplaceEditKeyAction from a fresh KeyState, then sends it to the grid, handles it here or
 * passes it to the masked edit. FOriginalText is the cell's text and FLoadedEditText its form
 * after masking; comparing the latter with EditText tells whether the text has changed, which
 * decides what Escape does.
 */
#include "platform/ui/grid/TInplaceEdit.h"

#include "platform/ui/grid/TCustomGrid.h"
#include "platform/ui/grid/TGridEditorHost.h"
#include "platform/ui/grid/TGridEditorSite.h"
#include "platform/ui/grid/TInplaceEditKeys.h"
#include "platform/ui/window/EditMessages.h"
#include "platform/ui/window/MessageTable.h"
#include "platform/ui/window/WinApi.h"

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
    SetTabStop(false);
    SetBorderStyle(bsNone);
    SetVisible(false);
}

TCustomGrid* TInplaceEdit::Grid() const {
    return FHost ? &FHost->Grid() : nullptr;
}

TGridEditorSite* TInplaceEdit::Site() const {
    return FHost ? &FHost->Site() : nullptr;
}

void TInplaceEdit::CreateParams(TCreateParams& Params) {
    TCustomMaskEdit::CreateParams(Params);
    // The formatting rectangle that BoundsChanged sends with EM_SETRECTNP is honoured by
    // multi-line edits only.
    Params.Style |= ES_MULTILINE;
    Params.Style &= ~WS_TABSTOP;
}

void TInplaceEdit::Hide() {
    if (!HandleAllocated() || !Visible())
        return;
    // The grid takes the focus before the window goes, so that the focus never falls back
    // to the form in between.
    if (TCustomGrid* grid = Grid(); Focused() && grid && grid->HandleAllocated())
        ::SetFocus(grid->Handle());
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
    // Needs the new size, so it follows SetBoundsRect; EM_SETRECTNP does not redraw, hence the
    // Invalidate after it.
    BoundsChanged();
    Invalidate();
    if (TCustomGrid* grid = Grid(); grid && grid->Focused())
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
    SendMessage(Handle(), EM_SETRECTNP, 0, TEMRect::Param(&r));
}

void TInplaceEdit::UpdateContents() {
    if (!FHost)
        return;
    TGridEditorSite& site = FHost->Site();
    const TCustomGrid& grid = FHost->Grid();
    // Emptied first, so that the new cell's mask is not applied to the text of the cell before.
    SetText(String());
    SetEditMask(site.GetEditMask(grid.Col(), grid.Row()));
    FOriginalText = site.GetEditText(grid.Col(), grid.Row());
    SetText(FOriginalText);
    SetMaxLength(site.GetEditLimit());
    // Read back from the control rather than copied from FOriginalText, since the mask can give
    // the text another form; later comparisons are with EditText too.
    FLoadedEditText = EditText();
}

void TInplaceEdit::KeepOriginalText(const String& Original) {
    if (Original == FOriginalText)
        return;
    // The mask gives the text its edit form; the editor's own text stays as it is.
    const String current = Text();
    // Say the editor was reloaded with "abx" in an edit that began at "abc": Original passes
    // through the control so that its masked form becomes the baseline, then "abx" returns. The
    // two now differ, so Escape restores "abc".
    SetText(Original);
    FOriginalText = Original;
    FLoadedEditText = EditText();
    SetText(current);
}

bool TInplaceEdit::RestoreOriginalText() {
    if (EditText() == FLoadedEditText)
        return false;
    SetText(FOriginalText);
    // With the baseline renewed, KeyState reports no change, and a second Escape goes to the grid.
    FLoadedEditText = EditText();
    SelectAll();
    return true;
}

void TInplaceEdit::SendToGrid(int& Key, TShiftState Shift) {
    if (FHost)
        FHost->Site().KeyDown(Key, Shift);
    // Cleared even without a host, so that the edit does not act on the key as well.
    Key = 0;
}

TInplaceEditKeyState TInplaceEdit::KeyState() const {
    const String text = EditText();
    const int length = static_cast<int>(Utf8Length(text));
    const int caret = Engine().Buffer().Caret();
    const TGridOptions options = FHost ? FHost->Grid().Options() : TGridOptions{};
    TInplaceEditKeyState state;
    state.AlwaysShowEditor = options.Contains(goAlwaysShowEditor);
    state.Tabs = options.Contains(goTabs);
    state.CanModify = !FHost || FHost->Site().CanEditModify();
    state.TextChanged = text != FLoadedEditText;
    state.AtStart = caret == 0 && SelStart() == 0 && (SelLength() == 0 || SelLength() == length);
    // For a text of 5, the caret at 5 counts with nothing selected (start 5, length 0) or
    // everything (0, 5), but not with a part (2, 3). An empty text is at start and end at once,
    // and also counts as all selected.
    state.AtEnd = caret == length && (SelStart() == 0 || SelLength() == 0) &&
                  SelStart() + SelLength() == length;
    state.AllSelected = SelLength() == length;
    return state;
}

void TInplaceEdit::KeyDown(int& Key, TShiftState Shift) {
    if (FHost && Key != VK_SHIFT && Key != VK_CONTROL && Key != VK_MENU)
        FHost->Site().ScrollEditorInView();
    if (FHost)
        FHost->HideMessage();
    switch (InplaceEditKeyAction(Key, Shift, KeyState())) {
    case TInplaceEditKeyAction::ToGrid:
        SendToGrid(Key, Shift);
        return;
    case TInplaceEditKeyAction::RestoreText:
        RestoreOriginalText();
        Key = 0;
        return;
    case TInplaceEditKeyAction::Swallow:
        Key = 0;
        return;
    case TInplaceEditKeyAction::LeaveToForm:
        return;
    case TInplaceEditKeyAction::F2:
        if (TCustomGrid* grid = Grid())
            grid->Raise(grid->OnKeyDown, grid, Key, Shift);
        // The handler gets Key by reference: if it changed or cleared the key, the selection
        // stays.
        if (Key == VK_F2) {
            Deselect();
            Key = 0;
        }
        return;
    case TInplaceEditKeyAction::Deselect:
        Deselect();
        Key = 0;
        return;
    case TInplaceEditKeyAction::SelectAll:
        SelectAll();
        Key = 0;
        return;
    case TInplaceEditKeyAction::Edit:
        break;
    }
    if (TCustomGrid* grid = Grid()) {
        grid->Raise(grid->OnKeyDown, grid, Key, Shift);
        if (Key == 0)
            return;
    }
    TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(Char& Key) {
    TGridEditorSite* site = Site();
    if (site) {
        site->ScrollEditorInView();
        site->KeyPress(Key);
    }
    // Control characters, below 0x20, are not put to this test. A refused character becomes 0,
    // which stops it at the last test.
    if (Key >= 0x20 && site && !site->CanEditAcceptKey(Key)) {
        Key = 0;
        MessageBeep(0);
    }
    // KeyDown decides what these keys do; in a multi-line edit their characters could otherwise
    // land in the text.
    if (Key == U'\t' || Key == 0x1B || Key == U'\r' || Key == U'\n')
        Key = 0;
    if (Key >= 0x20 && site && !site->CanEditModify())
        Key = 0;
    if (Key != 0)
        TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::Dispatch(TMessage& Message) {
    static constexpr TMessageHandler<TInplaceEdit> handlers[] = {
        {WM_GETDLGCODE, &TInplaceEdit::WMGetDlgCode},
    };
    if (!DispatchByTable(*this, handlers, Message))
        TCustomMaskEdit::Dispatch(Message);
}

void TInplaceEdit::WMGetDlgCode(TMessage& Message) {
    // Without these codes, dialog-style navigation would use the arrows to move between controls,
    // and KeyDown would not see them.
    Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    // Tab is claimed under the same option that makes InplaceEditKeyAction send it to the grid;
    // otherwise it stays with the form.
    if (TCustomGrid* grid = Grid(); grid && grid->Options().Contains(goTabs))
        Message.Result |= DLGC_WANTTAB;
}

// Unlike the control it derives from, it never takes the focus by Tab, and it starts hidden.
WZ_REGISTER(TInplaceEdit) {
    Published.Property("TabStop", &TInplaceEdit::TabStop, &TInplaceEdit::SetTabStop).Default(false);
    Published.Property("Visible", &TInplaceEdit::Visible, &TInplaceEdit::SetVisible).Default(false);
}
