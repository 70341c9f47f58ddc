// The grid's hooks for its in-place editor, as its editor host asks them, and the input
// method's composition, which opens the editor as a typed character does.
#include "platform/ui/grid/TCustomGrid.h"

#include "platform/ui/forms/TCustomForm.h"
#include "platform/ui/grid/TInplaceEdit.h"
#include "platform/ui/window/WinApi.h"

const char* const SIncompleteValue = "入力が不完全です。Esc キーで元に戻せます。";

// The grid is passed as owner. UpdateEdit sets the editor's grid and parent itself, so an override
// only has to construct the editor.
TInplaceEdit* TCustomGrid::CreateEditor() {
    return new TInplaceEdit(this);
}

bool TCustomGrid::CanEditShow() {
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditor.Mode() &&
           !ComponentState().Contains(csDesigning) && HandleAllocated() &&
           (FOptions.Contains(goAlwaysShowEditor) || IsActiveControl());
}

bool TCustomGrid::CanEditAcceptKey(Char) {
    return true;
}
bool TCustomGrid::CanEditModify() {
    return FEditor.CanModify();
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
    TInplaceEdit* editor = FEditor.Editor();
    TImeQuery editorQuery;
    const bool editorTakes =
        editor && editor->Visible() && editor->Focused() &&
        editor->Perform(WM_IME_REQUEST, 0, TWMImeRequest::Param(&editorQuery)) != 0 &&
        editorQuery.Accepts && CanEditModify();
    if (!editorTakes) {
        // Nothing of it goes into the cell, and the input method does not go on with it.
        InputContext().Cancel(FHandle);
        return;
    }
    editor->Perform(WM_IME_COMPOSITION, 0, TWMImeComposition::Param(&Composition));
}

String TCustomGrid::EditorRefusal() {
    const TInplaceEdit* editor = FEditor.Editor();
    if (!editor->IsMasked() || editor->IsBlank() || editor->IsComplete())
        return String();
    return SIncompleteValue;
}

void TCustomGrid::EditValueRefused(const String& Reason) {
    FEditor.ShowRefusal(Reason);
}

void TCustomGrid::ShowEditMessage(const String& Text) {
    FEditor.ShowMessage(Text, FEditor.Shows() ? FEditor.Editor()->BoundsRect()
                                              : CellRect(FCurrent.X, FCurrent.Y));
}

void TCustomGrid::ExplainCurrentCell() {
    String text = FEditor.Mode() && FEditor.Shows() ? EditorRefusal() : String();
    if (text.empty())
        text = GetCellHint(FCurrent.X, FCurrent.Y);
    if (!text.empty())
        ShowEditMessage(text);
}

void TCustomGrid::EditCommitted(int, int, const String&) {}
