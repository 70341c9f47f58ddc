#pragma once
// The grid's in-place editor: a borderless multi-line edit laid over the current cell, with the
// grid's font, the cell's text and the mask the grid answers for the cell. Navigation keys go
// to the grid; Escape brings back the text the cell had when editing began.

#include "platform/ui/edit/TCustomMaskEdit.h"

class TCustomGrid;
class TGridEditorHost;
class TGridEditorSite;
struct TInplaceEditKeyState;

class TInplaceEdit : public TCustomMaskEdit {
    WZ_CLASS(TInplaceEdit, TCustomMaskEdit)

public:
    explicit TInplaceEdit(TComponent* AOwner);

    // The grid whose editor host adopted the editor; nullptr before.
    TCustomGrid* Grid() const;
    // The grid's editor host adopts the editor: it gives it the grid's cells to edit.
    void SetHost(TGridEditorHost* Value) { FHost = Value; }
    // Loads the editor for the grid's current cell: mask, text, length limit.
    virtual void UpdateContents();
    // The cell's text that Escape brings back: what it held when the editor was loaded.
    const String& OriginalText() const { return FOriginalText; }
    // An edit of the cell goes on in a reloaded editor: Escape brings back Original, the text of
    // when the edit began, rather than what the editor was loaded with.
    void KeepOriginalText(const String& Original);
    // Escape's first step: brings back the original text, all of it selected, when the text
    // differs from it; false when it does not.
    bool RestoreOriginalText();
    // Hides the window; when it had the focus, the grid takes it first.
    void Hide();
    // Lays the editor over Loc (client coordinates of the grid) and shows it; takes the focus
    // when the grid has it. An empty Loc (a cell out of view) folds it to nothing: it keeps the
    // focus and its text, and keys still reach it.
    void Move(const TRect& Loc);
    // Gives the editor the focus when its window is visible.
    void SetFocus() override;
    // The formatting rectangle that placing the editor sets: left 2, top 2, right the width
    // less 2, bottom the height.
    virtual TRect DefaultFormatRect() const;

protected:
    void CreateParams(TCreateParams& Params) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;
    void Dispatch(TMessage& Message) override;
    // Sets the formatting rectangle after the editor was placed (DefaultFormatRect).
    virtual void BoundsChanged();
    // The key goes to the grid's keyboard handling.
    void SendToGrid(int& Key, TShiftState Shift);
    // The grid's editing hooks, as its editor host hands them; nullptr before it adopted the
    // editor.
    TGridEditorSite* Site() const;

private:
    void WMGetDlgCode(TMessage& Message);
    // What InplaceEditKeyAction needs to know of the editor and its grid.
    TInplaceEditKeyState KeyState() const;

    TGridEditorHost* FHost = nullptr;
    String FOriginalText;
    String FLoadedEditText;
};
