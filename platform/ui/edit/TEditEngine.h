#pragma once
// What an edit control does with keys, characters and clicks, without a window: the text model,
// the mask when there is one, MaxLength and ReadOnly. The control feeds it and repaints,
// notifies and beeps from the results.

#include "platform/core/TMethod.h"
#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"
#include "platform/ui/edit/TEditBuffer.h"
#include "platform/ui/edit/TEditKeys.h"
#include "platform/ui/edit/TMaskEngine.h"

// The clipboard the engine reads and writes (the backend's, or a test's).
class TEditClipboard {
public:
    virtual ~TEditClipboard() = default;
    virtual String Get() = 0;
    virtual void Set(const String& Text) = 0;
};

// What a paste by the user does with the clipboard's text.
enum class TPasteAction {
    Insert,  // in place of the selection, through the mask when there is one
    Replace, // in place of the whole text, as one change that Undo takes back
    Refuse,  // nothing changes: a refused input
};
// Decides what a paste does; called with the clipboard's text and Insert, it may change both.
using TPasteFilter = TMethodPointer<void(String& Text, TPasteAction& Action)>;

struct TEditResult {
    bool Handled = false; // the key is the edit's (the caller does not pass it on)
    bool Changed = false; // the text changed
    bool Refused = false; // an input the text does not take: beep
};

class TEditEngine {
public:
    const TEditBuffer& Buffer() const { return FBuffer; }
    const TMaskEngine& Mask() const { return FMask; }
    bool IsMasked() const { return FMask.IsMasked(); }

    // The value: without a mask the text itself; with one, the mask's value of the edit text.
    String Text() const;
    // Loads a value (shaped by the mask); the caret goes to the start, nothing is selected.
    // Empties the undo.
    void SetText(const String& Value);
    // What the control shows: the text, or the edit text with its literals and blanks.
    String EditText() const { return FBuffer.Text(); }
    // Keeps the value across the change of mask.
    void SetEditMask(const String& Value);
    const String& EditMask() const { return FMask.EditMask(); }
    int MaxLength() const { return FMaxLength; }
    // No limit when 0. Ignored while a mask decides the length.
    void SetMaxLength(int Value) { FMaxLength = Value < 0 ? 0 : Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }

    // With a mask: no required position is blank, or every position is (nothing entered).
    bool IsBlank() const { return IsMasked() && FMask.IsBlank(FBuffer.Chars()); }
    bool IsComplete() const { return !IsMasked() || FMask.IsComplete(FBuffer.Chars()); }

    int SelStart() const { return FBuffer.SelStart(); }
    int SelLength() const { return FBuffer.SelLength(); }
    String SelText() const { return FBuffer.SelText(); }
    void SetSelStart(int Value) { FBuffer.SetSelStart(Value); }
    void SetSelLength(int Value) { FBuffer.SetSelLength(Value); }
    void Select(int Anchor, int Caret) { FBuffer.Select(Anchor, Caret); }
    void SelectAll() { FBuffer.SelectAll(); }
    // Replaces the selection as typing would (through the mask, as a paste of the text).
    TEditResult SetSelText(const String& Value);

    // Navigation, deletion and clipboard keys (TEditKeys.h says which does what).
    TEditResult KeyDown(int Key, TShiftState Shift, TEditClipboard& Clipboard);
    // Characters typed (control characters are ignored).
    TEditResult KeyChar(const String& Text);
    TEditResult Cut(TEditClipboard& Clipboard);
    void Copy(TEditClipboard& Clipboard) const;
    // A paste by the user: the clipboard's text, as the paste filter decides.
    TEditResult Paste(TEditClipboard& Clipboard);
    // A paste by the user of Text, past the filter; undone as the clipboard's paste is.
    TEditResult PasteText(const String& Text);
    void SetPasteFilter(TPasteFilter Value) { FPasteFilter = Value; }

    // Mouse: a press puts the caret (Shift: extends), a drag extends, a double-click selects the
    // word under the pointer.
    void PressAt(int Index, bool Extend);
    void DragTo(int Index);
    void SelectWordAt(int Index);

    // One level of undo, as the system's edit keeps it: Undo (Ctrl+Z, Alt+Backspace) brings back
    // the text and selection of before the user's last change, and an Undo right after an Undo
    // takes that back. Characters typed one after another (and Backspaces) are one change.
    // Loading a text or a mask, and a program's SetSelText, empty it.
    bool CanUndo() const { return FCanUndo; }
    TEditResult Undo();
    void ClearUndo();

private:
    // What Undo brings back: the change from the text it brings back to the text now, and the
    // selection of then.
    struct TUndoState {
        TEditChange Change;
        int Anchor = 0;
        int Caret = 0;
    };
    // Kinds of change that run together into one undo step while the caret stays where the
    // last one left it.
    enum class TUndoRun { None, Typing, Erasing };

    TEditResult Changed(bool Done) const;
    // A key that moved the caret or the selection: it ends a run of typing.
    TEditResult Moved();
    // Where a caret move puts the caret, before the buffer clamps it.
    int CaretTarget(TEditKeyCommand Move) const;
    TEditResult RemoveSelection();
    TEditResult DeleteBack();
    TEditResult DeleteForward();
    // The whole text replaced as a paste of Text; selection and text stay when it is refused.
    TEditResult ReplaceByPaste(const String& Text);
    // Text in place of the selection, through the mask or MaxLength, unrecorded.
    TEditResult InsertPasted(const String& Text);
    // Runs a change by the user and keeps what it replaced for Undo.
    template <class F> TEditResult Recorded(TUndoRun Run, F&& Change);

    TEditBuffer FBuffer;
    TMaskEngine FMask;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TPasteFilter FPasteFilter;
    TUndoState FUndo;
    bool FCanUndo = false;
    TUndoRun FRun = TUndoRun::None;
    int FRunCaret = -1;
};
