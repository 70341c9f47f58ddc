#pragma once
// What a key pressed in a grid's in-place editor does, from the key, the shift state and the
// editor's state: the grid's navigation keys (and F1, which says why) go to the grid, Escape first
// brings back the text the cell had, Enter closes the editor (or, with goAlwaysShowEditor, toggles
// the selection), and the rest is the edit's own. A pure function, tested by a table, as
// TGridNavigation is.

#include "platform/ui/base/ShiftState.h"

enum class TInplaceEditKeyAction {
    Edit,        // the grid's OnKeyDown first, then the edit's own handling
    ToGrid,      // the grid's keyboard handling
    RestoreText, // back to the cell's text of when editing began, all of it selected
    Swallow,     // nothing happens
    LeaveToForm, // not the editor's: the form handles it (Tab without goTabs)
    F2,          // the grid's OnKeyDown; unless it took the key, the selection goes
    Deselect,    // the caret at the end of the selection, nothing selected
    SelectAll,   // the whole text selected
};

struct TInplaceEditKeyState {
    bool AlwaysShowEditor = false; // goAlwaysShowEditor: Left/Right past the ends leave the cell
    bool Tabs = false;             // goTabs: Tab moves between cells
    bool CanModify = true;         // the grid lets the cell's text change
    bool TextChanged = false;      // the text differs from what the editor was loaded with
    bool AtStart = false;          // the caret at the start, nothing or everything selected
    bool AtEnd = false;            // the caret at the end, nothing or everything selected
    bool AllSelected = false;      // the whole text is selected
};

TInplaceEditKeyAction InplaceEditKeyAction(int Key, TShiftState Shift,
                                           const TInplaceEditKeyState& State);
