// The grid's in-place editor: when it is created, loaded, placed and hidden, how its value goes
// back into the cell, and the message for a value that may not be left yet. The order of these
// steps is described in TCustomGrid.h.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/grid/TGridMessageHint.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/window/WinApi.h"

const char* const SIncompleteValue = "入力が不完全です。Esc キーで元に戻せます。";

// The grid is passed as owner. UpdateEdit sets the editor's grid and parent itself, so an override
// only has to construct the editor.
TInplaceEdit* TCustomGrid::CreateEditor() {
    return new TInplaceEdit(this);
}

// goAlwaysShowEditor replaces only the last condition, the grid being the active control;
// FEditorMode and a window handle are needed even then.
bool TCustomGrid::CanEditShow() {
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode &&
           !ComponentState().Contains(csDesigning) && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

bool TCustomGrid::CanEditAcceptKey(Char) {
    return true;
}
// Reflects the last load: UpdateEdit clears the flag when the editor's MaxLength is -1.
bool TCustomGrid::CanEditModify() {
    return FCanEditModify;
}
TEditStyle TCustomGrid::GetEditStyle(int, int) {
    return esSimple;
}
int TCustomGrid::GetEditLimit() {
    return 0;
}

String TCustomGrid::GetEditMask(int ACol, int ARow) {
    String result;
    Raise(OnGetEditMask, this, ACol, ARow, result);
    return result;
}

String TCustomGrid::GetEditText(int ACol, int ARow) {
    String result;
    Raise(OnGetEditText, this, ACol, ARow, result);
    return result;
}

void TCustomGrid::SetEditText(int ACol, int ARow, const String& Value) {
    Raise(OnSetEditText, this, ACol, ARow, Value);
}

String TCustomGrid::EditorValue() const {
    if (!FInplaceEdit)
        return String();
    return FInplaceEdit->IsMasked() && FInplaceEdit->IsBlank() ? String() : FInplaceEdit->Text();
}

// The hooks called here raise events. A handler that frees the grid takes the editor with it,
// so nothing of the editor is touched after that.
void TCustomGrid::UpdateEdit() {
    auto updateEditor = [&] {
        FInplaceCol = FCurrent.X;
        FInplaceRow = FCurrent.Y;
        // Filling the editor can send EN_CHANGE; while this flag is set WMCommand does not write
        // the text just loaded back into the cell.
        FLoadingEditor = true;
        const bool survived = Survives([&] {
            const TScopeGuard loaded([&] { FLoadingEditor = false; });
            FInplaceEdit->UpdateContents();
        });
        if (!survived)
            return;
        FCanEditModify = FInplaceEdit->MaxLength() != -1;
        FInplaceEdit->SelectAll();
    };
    // CanEditShow goes first because an override may raise events, and Freed then tells whether
    // one of them destroyed the grid.
    if (!CanEditShow() || Freed())
        return;
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetGrid(this);
        FInplaceEdit->SetParent(this);
        updateEditor();
    } else if (FCurrent.X != FInplaceCol || FCurrent.Y != FInplaceRow) {
        // The old cell is committed before the coordinates change. With the editor on (1, 2) and
        // the current cell (3, 2), HideEdit writes to (1, 2), then updateEditor loads (3, 2). When
        // both are equal nothing is reloaded and the user's text stays.
        if (Survives([&] { HideEdit(); }))
            updateEditor();
    }
    // Asked again because the events raised while loading may have ended editing. A cell out of
    // view gives an empty rectangle, which folds the editor without hiding it.
    if (CanEditShow() && !Freed())
        FInplaceEdit->Move(CellRect(FCurrent.X, FCurrent.Y));
}

// Writes to the cell the editor was loaded from, not to FCurrent: keyboard navigation has already
// moved the current cell when the editor is hidden.
void TCustomGrid::UpdateText() {
    if (FInplaceEdit && FInplaceCol != -1 && FInplaceRow != -1)
        SetEditText(FInplaceCol, FInplaceRow, EditorValue());
}

void TCustomGrid::HideEdit() {
    if (!FInplaceEdit)
        return;
    HideEditMessage();
    // The editor goes even when the grid refuses its text.
    const TScopeGuard hide([&] {
        // Cleared before Hide, so a notification sent while hiding finds no cell to write to, and
        // the next UpdateEdit loads afresh.
        FInplaceCol = FInplaceRow = -1;
        FInplaceEdit->Hide();
    });
    UpdateText();
}

void TCustomGrid::InvalidateEditor() {
    // With -1, -1 the coordinates differ from the current cell, so UpdateEdit reloads, and
    // UpdateText skips its write, so the editor's stale text does not overwrite the cell's new
    // value.
    FInplaceCol = FInplaceRow = -1;
    if (FEditorMode && FInplaceEdit)
        UpdateEdit();
}

void TCustomGrid::ShowEditor() {
    FEditorMode = true;
    UpdateEdit();
}

void TCustomGrid::HideEditor() {
    // Cleared before the commit, so an event handler that calls UpdateEdit meanwhile cannot show
    // the editor again.
    FEditorMode = false;
    HideEdit();
}

void TCustomGrid::ShowEditorChar(Char Ch) {
    {
        // The flag covers only the showing; it is reset before the character is sent, also when an
        // exception leaves ShowEditor.
        const TScopeGuard forChar([this] { FShowingEditorForChar = false; });
        FShowingEditorForChar = true;
        ShowEditor();
    }
    if (FInplaceEdit && FInplaceEdit->Visible() && FInplaceEdit->HandleAllocated())
        FInplaceEdit->Perform(WM_CHAR, static_cast<WPARAM>(Ch), 0);
}

// FEditorMode is left out on purpose of the test: ShowEditor turns it on when the composition
// opens the editor.
bool TCustomGrid::OffersComposition() const {
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && Enabled() &&
           !ComponentState().Contains(csDesigning);
}

// Until the editor shows, the input method's candidate window goes where its caret will be.
void TCustomGrid::AnswerIme(TImeQuery& Query) const {
    Query.Accepts = true;
    const TRect cell = CellRect(FCurrent.X, FCurrent.Y);
    const int height = FCanvas->TextHeight("Hg");
    // A caret one pixel wide, two pixels inside the cell: a cell at 10, 20 with text 16 high gives
    // 12, 22, 13, 38.
    Query.CaretRect = {cell.Left + 2, cell.Top + 2, cell.Left + 3, cell.Top + 2 + height};
}

void TCustomGrid::Compose(const TImeComposition& Composition) {
    if (Composition.Commit.empty() && Composition.Preedit.empty())
        return;
    // Loading the editor raises events; a handler may free the grid.
    if (OffersComposition() && !Survives([&] { ShowEditor(); }))
        return;
    TImeQuery editorQuery;
    // The composition is passed on only if the editor is visible, focused and modifiable and
    // itself answers that it accepts one.
    const bool editorTakes =
        FInplaceEdit && FInplaceEdit->Visible() && FInplaceEdit->Focused() &&
        FInplaceEdit->Perform(WM_IME_REQUEST, 0, reinterpret_cast<LPARAM>(&editorQuery)) != 0 &&
        editorQuery.Accepts && CanEditModify();
    if (!editorTakes) {
        // Nothing of it goes into the cell, and the input method does not go on with it.
        InputContext().Cancel(FHandle);
        return;
    }
    FInplaceEdit->Perform(WM_IME_COMPOSITION, 0, reinterpret_cast<LPARAM>(&Composition));
}

void TCustomGrid::SetEditorMode(bool Value) {
    if (!Value) {
        HideEditor();
        return;
    }
    ShowEditor();
    // UpdateEdit selects the whole text when it loads a cell; here the selection is dropped, so
    // typing adds to the text instead of replacing it.
    if (FInplaceEdit)
        FInplaceEdit->Deselect();
}

bool TCustomGrid::EditorAllowsLeave() {
    // An editor that is not showing holds nothing back. This test also lets EditorRefusal use
    // FInplaceEdit without a null check.
    if (!FEditorMode || !FInplaceEdit || !FInplaceEdit->Visible())
        return true;
    const String reason = EditorRefusal();
    if (reason.empty())
        return true;
    EditValueRefused(reason);
    return false;
}

String TCustomGrid::EditorRefusal() {
    // A mask left entirely blank may be left, since EditorValue commits it as an empty string;
    // only a partly filled one is refused.
    if (!FInplaceEdit->IsMasked() || FInplaceEdit->IsBlank() || FInplaceEdit->IsComplete())
        return String();
    return SIncompleteValue;
}

void TCustomGrid::EditValueRefused(const String& Reason) {
    MessageBeep(0);
    if (!FInplaceEdit)
        return;
    if (!FInplaceEdit->Focused() && FInplaceEdit->CanFocus())
        FInplaceEdit->SetFocus();
    if (!FMessageHint)
        FMessageHint = new TGridMessageHint(this);
    const TRect r = FInplaceEdit->BoundsRect();
    // The editor's bounds are in the grid's client coordinates, hence the grid's own
    // ClientToScreen.
    FMessageHint->ShowMessage(Reason, ClientToScreen({r.Left, r.Bottom + 2}), GetParentForm(this));
}

String TCustomGrid::EditMessage() const {
    return FMessageHint && FMessageHint->Visible() ? FMessageHint->Caption() : String();
}

void TCustomGrid::HideEditMessage() {
    if (FMessageHint && FMessageHint->Visible())
        FMessageHint->SetVisible(false);
}

// ---- messages and input ----------------------------------------------------------------

void TCustomGrid::WMCommand(TMessage& Message) {
    // LParam carries the sending control's handle; commands from anything but the editor are
    // ignored.
    if (!FInplaceEdit || !FInplaceEdit->HandleAllocated() ||
        Message.LParam != static_cast<LPARAM>(FInplaceEdit->Handle()))
        return;
    switch (HIWORD(Message.WParam)) {
    case EN_CHANGE:
        if (!FLoadingEditor && FInplaceCol != -1 && FInplaceRow != -1)
            SetEditText(FInplaceCol, FInplaceRow, EditorValue());
        break;
    case EN_KILLFOCUS:
        // Losing the focus only takes the message away; the text was already copied at each
        // EN_CHANGE.
        HideEditMessage();
        break;
    }
}
