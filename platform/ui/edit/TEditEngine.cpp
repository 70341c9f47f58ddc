/*
 * Turns keys, typed characters, caret indexes and clipboard commands into edits of one buffer,
 * through the mask when there is one, and reports each edit as a TEditResult. The user's edits run
 * inside Recorded, which asks the buffer what changed and keeps that as the single undo step. FRun
 * and FRunCaret decide whether the next edit joins that step; caret keys, clicks and Undo end the
 * run. Loading a text and SetSelText drop the step instead, because its positions fit only the
 * text it was recorded on.
 */
#include "platform/ui/edit/TEditEngine.h"
namespace {

// A pasted line break would hide the rest of a one-line value: it becomes a space.
std::u32string withoutLineBreaks(const String& text) {
    std::u32string chars;
    for (const char32_t c : Utf8ToCodePoints(text)) {
        // A line feed after a space adds nothing, so "a\r\nb" becomes "a b" with one space, not
        // two.
        if (c == U'\n' && !chars.empty() && chars.back() == U' ')
            continue;
        chars += (c == U'\r' || c == U'\n') ? U' ' : c;
    }
    return chars;
}

} // namespace

String TEditEngine::Text() const {
    return IsMasked() ? FMask.TextOf(FBuffer.Chars()) : FBuffer.Text();
}

void TEditEngine::SetText(const String& Value) {
    ClearUndo();
    if (IsMasked()) {
        FBuffer.SetChars(FMask.EditTextOf(Value));
        FBuffer.SetSelStart(0);
    } else {
        FBuffer.SetText(Value);
    }
}

void TEditEngine::SetEditMask(const String& Value) {
    if (Value == FMask.EditMask())
        return;
    // Read through the old mask, before FMask is replaced; SetText then shapes the value by the
    // new one. A mask with nothing entered carries over as an empty value.
    const String value = IsBlank() ? String() : Text();
    FMask = TMaskEngine(Value);
    SetText(value);
}

TEditResult TEditEngine::Changed(bool Done) const {
    TEditResult result;
    result.Handled = true;
    result.Changed = Done;
    result.Refused = !Done;
    return result;
}

TEditResult TEditEngine::Moved() {
    FRun = TUndoRun::None;
    TEditResult result;
    result.Handled = true;
    return result;
}

template <class F> TEditResult TEditEngine::Recorded(TUndoRun Run, F&& Change) {
    // The caret test catches moves that leave FRun alone, such as a program's SetSelStart. Typing
    // "ab" at 0 leaves FRunCaret at 1 after the "a"; the "b" finds the caret there and joins, so
    // one Undo removes both.
    const bool continues = Run != TUndoRun::None && Run == FRun && FCanUndo &&
                           FBuffer.Caret() == FRunCaret && FBuffer.SelLength() == 0;
    const unsigned long revision = FBuffer.Revision();
    const int anchor = FBuffer.Anchor(), caret = FBuffer.Caret();
    const TEditResult result = Change();
    // A refused input leaves the earlier undo step and its run as they were.
    if (!result.Changed)
        return result;
    // Only what changed is kept, not the whole text: a key costs the same in a long text.
    std::optional<TEditChange> change = FBuffer.ChangeSince(revision);
    // Without a record of this change the older step would be applied at positions that have
    // shifted, so it goes too.
    if (!change) {
        ClearUndo();
        return result;
    }
    // A merged step keeps the anchor and caret from before the run's first change.
    if (continues)
        FUndo.Change = MergedChanges(FUndo.Change, *change, FBuffer.Chars());
    else
        FUndo = {std::move(*change), anchor, caret};
    FCanUndo = true;
    FRun = Run;
    FRunCaret = FBuffer.Caret();
    return result;
}

void TEditEngine::ClearUndo() {
    FUndo = {};
    FCanUndo = false;
    FRun = TUndoRun::None;
}

TEditResult TEditEngine::Undo() {
    // Nothing to undo is no refused input: no beep.
    if (FReadOnly || !FCanUndo) {
        TEditResult nothing;
        nothing.Handled = true;
        return nothing;
    }
    // The change that undoes the Undo is the one the buffer records for it.
    const unsigned long revision = FBuffer.Revision();
    // Taken before Replace and Select move them, so that a second Undo restores this selection
    // with its text.
    const int anchor = FBuffer.Anchor();
    const int caret = FBuffer.Caret();
    const TEditChange& change = FUndo.Change;
    // Runs the change backwards: typing "b" over "xy" at 3 was kept as Start 3, Inserted 1,
    // Removed "xy", so one code point comes out and two go back. The reference points into FUndo
    // and must be used before FUndo is reassigned.
    FBuffer.Replace(change.Start, change.Inserted, change.Removed);
    FBuffer.Select(FUndo.Anchor, FUndo.Caret);
    FUndo = {std::move(*FBuffer.ChangeSince(revision)), anchor, caret};
    FRun = TUndoRun::None;
    return Changed(true);
}

void TEditEngine::PressAt(int Index, bool Extend) {
    FRun = TUndoRun::None;
    FBuffer.MoveCaret(Index, Extend);
}

void TEditEngine::DragTo(int Index) {
    FRun = TUndoRun::None;
    FBuffer.MoveCaret(Index, true);
}

void TEditEngine::SelectWordAt(int Index) {
    FRun = TUndoRun::None;
    FBuffer.SelectWordAt(Index);
}

TEditResult TEditEngine::RemoveSelection() {
    if (FReadOnly)
        return Changed(false);
    // Recording is left to the caller: Cut wraps this in Recorded, SetSelText wants no undo step.
    return Changed(IsMasked() ? FMask.ClearSelection(FBuffer) : FBuffer.ReplaceSelection({}));
}

TEditResult TEditEngine::DeleteBack() {
    if (FReadOnly)
        return Changed(false);
    // DeleteForward uses the same kind, so Backspace and Delete pressed in turn at one caret make
    // one undo step.
    return Recorded(TUndoRun::Erasing, [&] {
        return Changed(IsMasked() ? FMask.Backspace(FBuffer) : FBuffer.DeleteBack());
    });
}

TEditResult TEditEngine::DeleteForward() {
    if (FReadOnly)
        return Changed(false);
    return Recorded(TUndoRun::Erasing, [&] {
        return Changed(IsMasked() ? FMask.Delete(FBuffer) : FBuffer.DeleteForward());
    });
}

TEditResult TEditEngine::SetSelText(const String& Value) {
    // The program's replacement cannot be undone, and what was kept before no longer fits.
    ClearUndo();
    if (IsMasked())
        return Value.empty() ? RemoveSelection() : Changed(FMask.Paste(FBuffer, Value));
    return Changed(FBuffer.ReplaceSelection(Utf8ToCodePoints(Value), FMaxLength));
}

TEditResult TEditEngine::KeyDown(int Key, TShiftState Shift, TEditClipboard& Clipboard) {
    const TEditKeyAction action = EditKeyAction(Key, Shift, FBuffer.SelLength() > 0);
    switch (action.Command) {
    case ekNone:
        return {};
    case ekCollapseStart:
        // Setting the start to itself drops the selection: with 2 to 5 selected the caret lands on
        // 2, and ekCollapseEnd puts it on 2 + 3 = 5.
        FBuffer.SetSelStart(FBuffer.SelStart());
        return Moved();
    case ekCollapseEnd:
        FBuffer.SetSelStart(FBuffer.SelStart() + FBuffer.SelLength());
        return Moved();
    case ekCharLeft:
    case ekCharRight:
    case ekWordLeft:
    case ekWordRight:
    case ekLineStart:
    case ekLineEnd:
        FBuffer.MoveCaret(CaretTarget(action.Command), action.Extend);
        return Moved();
    case ekDeleteBack:
        return DeleteBack();
    case ekDeleteForward:
        return DeleteForward();
    case ekUndo:
        return Undo();
    case ekCut:
        return Cut(Clipboard);
    case ekCopy:
        Copy(Clipboard);
        // Nothing moved, but this marks the key handled and ends the run, so typing after a copy
        // starts a new undo step.
        return Moved();
    case ekPaste:
        return Paste(Clipboard);
    case ekSelectAll:
        FBuffer.SelectAll();
        return Moved();
    }
    return {};
}

int TEditEngine::CaretTarget(TEditKeyCommand Move) const {
    const int caret = FBuffer.Caret();
    switch (Move) {
    case ekCharLeft:
        return caret - 1;
    case ekCharRight:
        return caret + 1;
    case ekWordLeft:
        return FBuffer.PreviousWordStart(caret);
    case ekWordRight:
        return FBuffer.NextWordStart(caret);
    case ekLineStart:
        return 0;
    case ekLineEnd:
        return FBuffer.Length();
    default:
        return caret;
    }
}

TEditResult TEditEngine::KeyChar(const String& Text) {
    TEditResult result;
    for (const char32_t c : Utf8ToCodePoints(Text)) {
        if (c < 0x20 || c == 0x7F)
            continue;
        result.Handled = true;
        const TEditResult typed = FReadOnly ? Changed(false) : Recorded(TUndoRun::Typing, [&] {
            return Changed(IsMasked() ? FMask.KeyChar(FBuffer, c)
                                      : FBuffer.ReplaceSelection(std::u32string(1, c), FMaxLength));
        });
        // The flags add up over the characters: when only some are taken, both Changed and Refused
        // are set.
        result.Changed |= typed.Changed;
        result.Refused |= !typed.Changed;
    }
    return result;
}

void TEditEngine::Copy(TEditClipboard& Clipboard) const {
    if (FBuffer.SelLength() > 0)
        Clipboard.Set(FBuffer.SelText());
}

TEditResult TEditEngine::Cut(TEditClipboard& Clipboard) {
    if (FBuffer.SelLength() == 0)
        return Changed(false);
    if (FReadOnly) {
        Copy(Clipboard);
        return Changed(false);
    }
    // Copied first, since the removal takes away the text to be copied.
    Copy(Clipboard);
    return Recorded(TUndoRun::None, [&] { return RemoveSelection(); });
}

TEditResult TEditEngine::Paste(TEditClipboard& Clipboard) {
    String text = Clipboard.Get();
    TPasteAction action = TPasteAction::Insert;
    // The filter is not asked about a paste that cannot succeed; the action stays Insert and
    // InsertPasted refuses it.
    if (FPasteFilter && !FReadOnly && !text.empty())
        FPasteFilter(text, action);
    switch (action) {
    case TPasteAction::Refuse:
        return Changed(false);
    case TPasteAction::Replace:
        // Recorded notes the selection before ReplaceByPaste selects everything, so Undo brings
        // back the user's own selection.
        return Recorded(TUndoRun::None, [&] { return ReplaceByPaste(text); });
    case TPasteAction::Insert:
        break;
    }
    return PasteText(text);
}

TEditResult TEditEngine::ReplaceByPaste(const String& Text) {
    const int anchor = FBuffer.Anchor(), caret = FBuffer.Caret();
    FBuffer.SelectAll();
    const TEditResult result = InsertPasted(Text);
    if (!result.Changed)
        FBuffer.Select(anchor, caret);
    return result;
}

TEditResult TEditEngine::PasteText(const String& Text) {
    return Recorded(TUndoRun::None, [&] { return InsertPasted(Text); });
}

TEditResult TEditEngine::InsertPasted(const String& Text) {
    // An empty text is refused rather than inserted, so it never deletes the selection.
    if (FReadOnly || Text.empty())
        return Changed(false);
    if (IsMasked())
        return Changed(FMask.Paste(FBuffer, Text));
    return Changed(FBuffer.ReplaceSelection(withoutLineBreaks(Text), FMaxLength));
}
