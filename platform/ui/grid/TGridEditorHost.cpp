/*
 * Runs the life of a grid's in-place editor. Update creates or reloads it for the current cell and
 * lays it over that cell; HideEdit copies its text back and lets EndOrHoldEdit close the edit or
 * hold it for a later Load. FCol and FRow name the cell the text belongs to, while FEditCol and
 * FEditRow name the edit, which can outlast a hidden editor. Calls to the site may run handlers
 * that free the grid, hence the Survives and Freed checks between steps.
 */
#include "platform/ui/grid/TGridEditorHost.h"

#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/forms/TMessageHint.h"
#include "platform/ui/grid/TCustomGrid.h"
#include "platform/ui/grid/TGridEditorSite.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/window/WinApi.h"

TGridEditorHost::TGridEditorHost(TCustomGrid& Grid, TGridEditorSite& Site)
    : FGrid(Grid), FSite(Site) {}

bool TGridEditorHost::Shows() const {
    return FEditor && FEditor->Visible();
}

bool TGridEditorHost::ShowsCurrentCell() const {
    return FMode && Shows() && FCol == FGrid.Col() && FRow == FGrid.Row();
}

String TGridEditorHost::Value() const {
    if (!FEditor)
        return String();
    return FEditor->IsMasked() && FEditor->IsBlank() ? String() : FEditor->Text();
}

void TGridEditorHost::Load() {
    FCol = FGrid.Col();
    FRow = FGrid.Row();
    // Filling the editor can raise EN_CHANGE; the flag keeps EditorCommand from writing the text
    // just loaded back into the cell.
    FLoading = true;
    const TScopeGuard loaded([&] { FLoading = false; });
    if (!FGrid.Survives([&] { FEditor->UpdateContents(); }))
        return;
    // If a cell held 12 and the editor was hidden on a refused 12x, finding 12x there again
    // continues that edit with 12 as its original text. Any other text starts a new edit.
    const bool goesOn =
        FEditHeld && FEditCol == FCol && FEditRow == FRow && FEditor->OriginalText() == FEditLeft;
    FEditHeld = false;
    if (goesOn) {
        FEditor->KeepOriginalText(FEditOriginal);
    } else {
        FEditCol = FCol;
        FEditRow = FRow;
        FEditOriginal = FEditor->OriginalText();
    }
    FCanModify = FEditor->MaxLength() != -1;
    FEditor->SelectAll();
}

void TGridEditorHost::Update() {
    if (!FSite.CanEditShow() || FGrid.Freed())
        return;
    if (!FEditor) {
        FEditor = FSite.CreateEditor();
        FEditor->SetHost(this);
        FEditor->SetParent(&FGrid);
        Load();
    } else if (FGrid.Col() != FCol || FGrid.Row() != FRow) {
        // FCol and FRow still name the old cell here, so its text is stored there before Load
        // moves them to the current one.
        if (FGrid.Survives([&] { HideEdit(); }))
            Load();
    }
    // Asked again, because creating, hiding or loading the editor may have changed the answer.
    if (FSite.CanEditShow() && !FGrid.Freed())
        FEditor->Move(FGrid.CellRect(FGrid.Col(), FGrid.Row()));
}

void TGridEditorHost::UpdateText() {
    if (FEditor && FCol != -1 && FRow != -1)
        FSite.SetEditText(FCol, FRow, Value());
}

void TGridEditorHost::HideEdit() {
    if (!FEditor)
        return;
    HideMessage();
    // The editor goes even when the grid refuses its text.
    const TScopeGuard hide([&] {
        FCol = FRow = -1;
        FEditor->Hide();
    });
    // With no cell loaded, as after Invalidate, the editor is hidden without its text being
    // written anywhere.
    if (FCol == -1 || FRow == -1)
        return;
    if (FGrid.Survives([&] { UpdateText(); }) && FEditor->Visible())
        EndOrHoldEdit();
}

void TGridEditorHost::EndOrHoldEdit() {
    const String value = Value();
    // A value equal to the original ends the edit without EditCommitted, even if it was changed
    // and typed back in between.
    if (FCol != FEditCol || FRow != FEditRow || value == FEditOriginal) {
        FEditCol = FEditRow = -1;
        return;
    }
    if (!FSite.EditorRefusal().empty()) {
        FEditHeld = true;
        FEditLeft = value;
        return;
    }
    // Cleared first, so the edit already counts as over while EditCommitted runs.
    FEditCol = FEditRow = -1;
    FSite.EditCommitted(FCol, FRow, FEditOriginal);
}

void TGridEditorHost::Invalidate() {
    // Loaded again, the editor goes on with the edit under way.
    if (Shows() && FCol == FEditCol && FRow == FEditRow && FCol != -1) {
        FEditHeld = true;
        FEditLeft = Value();
    }
    // Marks the loaded text as stale. The Update below then reloads from the cell without first
    // copying the editor's text over it; with the mode off, that waits for a later Update.
    FCol = FRow = -1;
    if (FMode && FEditor)
        Update();
}

void TGridEditorHost::FollowCells() {
    if (!FMode || !FEditor)
        return;
    if (FEditor->Visible() && FCol == FGrid.Col() && FRow == FGrid.Row())
        FEditor->Move(FGrid.CellRect(FGrid.Col(), FGrid.Row()));
    else
        Update();
}

void TGridEditorHost::Show() {
    FMode = true;
    Update();
}

void TGridEditorHost::Hide() {
    FMode = false;
    HideEdit();
}

void TGridEditorHost::ShowForChar(Char Ch) {
    {
        const TScopeGuard forChar([this] { FShowingForChar = false; });
        FShowingForChar = true;
        Show();
    }
    // The site may have declined to show the editor, and then the character is dropped.
    // FShowingForChar is already false again when it is typed.
    if (FEditor && FEditor->Visible() && FEditor->HandleAllocated())
        FEditor->Perform(WM_CHAR, static_cast<WPARAM>(Ch), 0);
}

void TGridEditorHost::SetMode(bool Value) {
    if (!Value) {
        Hide();
        return;
    }
    Show();
    // Load selects the whole text, so typing would replace it; this drops that selection.
    if (FEditor)
        FEditor->Deselect();
}

bool TGridEditorHost::AllowsLeave() {
    if (!FMode || !Shows())
        return true;
    const String reason = FSite.EditorRefusal();
    if (reason.empty())
        return true;
    FSite.EditValueRefused(reason);
    return false;
}

void TGridEditorHost::ShowRefusal(const String& Reason) {
    MessageBeep(0);
    if (!FEditor)
        return;
    if (!FEditor->Focused() && FEditor->CanFocus())
        FEditor->SetFocus();
    ShowMessage(Reason, FEditor->BoundsRect());
}

void TGridEditorHost::ShowMessage(const String& Text, const TRect& Area) {
    if (!FMessageHint)
        FMessageHint = new TMessageHint(&FGrid);
    FMessageHint->ShowMessage(Text, FGrid.ClientToScreen({Area.Left, Area.Bottom + 2}),
                              GetParentForm(&FGrid));
}

String TGridEditorHost::Message() const {
    return FMessageHint && FMessageHint->Visible() ? FMessageHint->Caption() : String();
}

void TGridEditorHost::HideMessage() {
    if (FMessageHint && FMessageHint->Visible())
        FMessageHint->SetVisible(false);
}

bool TGridEditorHost::IsEditorWindow(HWND Wnd) const {
    return FEditor && FEditor->HandleAllocated() && Wnd == FEditor->Handle();
}

void TGridEditorHost::EditorCommand(const TWMCommand& Command) {
    if (!IsEditorWindow(Command.Ctl()))
        return;
    switch (Command.NotifyCode()) {
    case EN_CHANGE:
        // Each change by the user reaches the cell at once, not only when the editor is hidden.
        if (!FLoading && FCol != -1 && FRow != -1)
            FSite.SetEditText(FCol, FRow, Value());
        break;
    case EN_KILLFOCUS:
        HideMessage();
        break;
    }
}

void TGridEditorHost::Release() {
    FEditor = nullptr;
    FMessageHint = nullptr;
}
