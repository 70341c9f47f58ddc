#pragma once
// What a key press does in an edit control, decided from the key, the shift state and whether
// text is selected, and nothing else: a pure function, so that a table of cases tests it. The
// edit engine carries the command out.

#include "platform/ui/base/ShiftState.h"

enum TEditKeyCommand {
    ekNone,          // not an editing key: the control passes it on
    ekCollapseStart, // the selection folds to its start
    ekCollapseEnd,   // the selection folds to its end
    ekCharLeft,
    ekCharRight,
    ekWordLeft, // to the start of this word or the one before
    ekWordRight,
    ekLineStart,
    ekLineEnd,
    ekDeleteBack,
    ekDeleteForward,
    ekUndo,
    ekCut,
    ekCopy,
    ekPaste,
    ekSelectAll,
};

struct TEditKeyAction {
    TEditKeyCommand Command = ekNone;
    bool Extend = false; // a caret move that takes the selection with it
    bool operator==(const TEditKeyAction&) const = default;
};

TEditKeyAction EditKeyAction(int Key, TShiftState Shift, bool HasSelection);
