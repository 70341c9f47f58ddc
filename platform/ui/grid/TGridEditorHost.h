#pragma once
// A grid's in-place editor, hosted: when it is created, loaded, placed and hidden, how its
// value goes back into the cell, and the message below it for a value that may not be left
// yet. The grid owns one and forwards its editing API to it; the order of the steps, which
// subclasses and the components rely on, is described in TCustomGrid.h.
//
// An edit of a cell lasts from the editor's first load for it until the editor is hidden on a
// value the grid takes. Hidden on a value it refuses (a form's close check, a reload for a new
// column width), the edit goes on when the editor is loaded again for the same cell and finds
// there what it left: Escape still brings back the cell's text of when the edit began, so a
// half-typed value is never what a closed editor leaves behind.
//
// The hooks that decide (CanEditShow, CreateEditor, the edit text and mask, EditorRefusal) are
// the grid's, asked through its TGridEditorSite. They raise events, and a handler may free the
// grid: the host then touches nothing of the editor, which went with the grid.

#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/window/CommandMessage.h"

class TCustomGrid;
class TGridEditorSite;
class TMessageHint;
class TInplaceEdit;

class TGridEditorHost {
public:
    TGridEditorHost(TCustomGrid& Grid, TGridEditorSite& Site);
    TGridEditorHost(const TGridEditorHost&) = delete;
    TGridEditorHost& operator=(const TGridEditorHost&) = delete;

    TCustomGrid& Grid() const { return FGrid; }
    TGridEditorSite& Site() const { return FSite; }
    // The grid's EditorMode: the editor shows whenever the site allows it.
    bool Mode() const { return FMode; }
    // EditorMode := Value: False copies the text into the cell and hides the editor; True loads
    // and shows it, the caret after the text.
    void SetMode(bool Value);
    // Switches the mode on without updating the editor (goAlwaysShowEditor).
    void EnterMode() { FMode = true; }
    // nullptr until the grid first needs one (CreateEditor).
    TInplaceEdit* Editor() const { return FEditor; }
    // Whether the editor exists and its window is visible.
    bool Shows() const;
    // True while the editor is shown for a typed character.
    bool ShowingForChar() const { return FShowingForChar; }
    // The base CanEditModify: false for an editor loaded with a length limit of -1.
    bool CanModify() const { return FCanModify; }

    // EditorMode on, then Update.
    void Show();
    // Shows the editor and types Ch into it.
    void ShowForChar(Char Ch);
    // EditorMode off, then HideEdit.
    void Hide();
    // Creates, reloads for another cell and places the editor over the current cell, as far as
    // CanEditShow allows.
    void Update();
    // Copies the editor's value into its cell and hides it; the mode stays.
    void HideEdit();
    // Copies the editor's value into its cell.
    void UpdateText();
    // Reloads the editor from its cell at the next update, now when the mode is on.
    void Invalidate();
    // The cells moved under the editor (a scroll, a new size): the editor that shows its cell is
    // only laid over it again, its text, caret and selection as the user left them.
    void FollowCells();
    // Whether the editor shows the grid's current cell.
    bool ShowsCurrentCell() const;

    // The value the editor commits: empty for a mask left entirely blank.
    String Value() const;
    // Whether the user may leave the editor now; shows the refusal when not.
    bool AllowsLeave();
    // The base EditValueRefused: beeps and shows Reason below the editor, the focus in it.
    void ShowRefusal(const String& Reason);
    // Shows Text below Area (client coordinates of the grid: the editor, or a cell) until the
    // next key, press or loss of focus.
    void ShowMessage(const String& Text, const TRect& Area);
    // The message shown below the editor, empty when none shows.
    String Message() const;
    void HideMessage();

    // WM_COMMAND from the editor: EN_CHANGE copies its text into the cell, EN_KILLFOCUS takes
    // the message away. Notifications of other windows are not the host's.
    void EditorCommand(const TWMCommand& Command);
    // Whether Wnd is the editor's window.
    bool IsEditorWindow(HWND Wnd) const;
    // The grid is being destroyed: the editor and the message are its owned components and go
    // with it.
    void Release();

private:
    // Loads the editor for the current cell, going on with the edit held for it.
    void Load();
    // The editor leaves its cell: the edit ends on a value the grid takes (told to the site when
    // it changed the cell) and is held on one it refuses.
    void EndOrHoldEdit();

    TCustomGrid& FGrid;
    TGridEditorSite& FSite;
    bool FMode = false;
    TInplaceEdit* FEditor = nullptr;
    // The cell the editor was loaded for; -1, -1 when it must be loaded again.
    int FCol = -1;
    int FRow = -1;
    bool FCanModify = true;
    bool FLoading = false;
    bool FShowingForChar = false;
    TMessageHint* FMessageHint = nullptr;
    // The cell of the edit under way and its text when the edit began; -1, -1 when none is.
    int FEditCol = -1;
    int FEditRow = -1;
    String FEditOriginal;
    // Hidden on a refused value: what the editor left in the cell, which a reload must find
    // there to go on with the edit.
    bool FEditHeld = false;
    String FEditLeft;
};
