#pragma once
// What a grid's editing parts (its editor host and its in-place editor) ask of the grid: the
// hooks a grid class overrides to decide when and how a cell is edited, the grid's own keyboard
// handling for the keys the editor passes on, and bringing the edited cell into view.
//
// TCustomGrid takes this as a private base and hands it to its editor host alone: the hooks stay
// protected for everyone else, and the editor reaches them through the host that adopted it.
// TCustomGrid's overrides of TControl's KeyDown and KeyPress are the ones declared here too.

#include "platform/ui/controls/TWinControl.h"
#include "platform/ui/grid/TEditStyle.h"

class TInplaceEdit;

class TGridEditorSite {
public:
    virtual TInplaceEdit* CreateEditor() = 0;
    virtual bool CanEditShow() = 0;
    virtual bool CanEditAcceptKey(Char Key) = 0;
    virtual bool CanEditModify() = 0;
    virtual TEditStyle GetEditStyle(int ACol, int ARow) = 0;
    virtual String GetEditMask(int ACol, int ARow) = 0;
    virtual String GetEditText(int ACol, int ARow) = 0;
    virtual void SetEditText(int ACol, int ARow, const String& Value) = 0;
    virtual int GetEditLimit() = 0;
    virtual String EditorRefusal() = 0;
    virtual void EditValueRefused(const String& Reason) = 0;
    // The editor closed on a value the grid took, other than Original, the cell's text when
    // the edit began: one edit of the user's is done.
    virtual void EditCommitted(int ACol, int ARow, const String& Original) = 0;

    virtual void KeyDown(int& Key, TShiftState Shift) = 0;
    virtual void KeyPress(Char& Key) = 0;
    // A key reached the editor: its cell comes back into view, as far as the cells leave room.
    virtual void ScrollEditorInView() = 0;

protected:
    TGridEditorSite() = default;
    ~TGridEditorSite() = default;
};
