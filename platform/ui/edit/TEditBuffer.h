#pragma once
// The text, caret and selection of an edit control, counted in code points. The selection runs
// from an anchor (where it was started) to the caret (where it grows); both lie in [0, Length].

#include "platform/rtl/String.h"
#include "platform/ui/edit/TEditChange.h"

#include <deque>
#include <optional>
#include <string>

class TEditBuffer {
public:
    String Text() const { return CodePointsToUtf8(FChars); }
    // Replaces the whole text; the caret goes to the start and nothing is selected.
    void SetText(const String& Value);
    const std::u32string& Chars() const { return FChars; }
    // Replaces the code points and keeps the selection where it still fits.
    void SetChars(std::u32string Chars);
    // Replaces Count code points from Start by Chars, and keeps the selection where it still
    // fits.
    void Replace(int Start, int Count, std::u32string_view Chars);
    int Length() const { return static_cast<int>(FChars.size()); }
    // Changes with every change of the code points, so that what is derived from them can tell
    // whether it is still up to date.
    unsigned long Revision() const { return FRevision; }
    // What changed since Revision, as one change, while the buffer still knows (it keeps its
    // last few changes); nothing when it no longer does. For what is derived from the text to
    // follow a key without deriving everything again.
    std::optional<TEditChange> ChangeSince(unsigned long Revision) const;

    int Anchor() const { return FAnchor; }
    int Caret() const { return FCaret; }
    int SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    int SelLength() const { return FAnchor < FCaret ? FCaret - FAnchor : FAnchor - FCaret; }
    String SelText() const;
    // Collapses the selection at Value.
    void SetSelStart(int Value);
    // Selects Value code points from SelStart.
    void SetSelLength(int Value);
    void Select(int Anchor, int Caret);
    void SelectAll() { Select(0, Length()); }
    // Moves the caret; with `Extend` the anchor stays and the selection grows or shrinks.
    void MoveCaret(int Position, bool Extend);

    // Replaces the selection by `Chars`, cut to what `MaxLength` (0: no limit) leaves room for;
    // the caret ends after the inserted text. False when nothing could be inserted or removed.
    bool ReplaceSelection(std::u32string_view Chars, int MaxLength = 0);
    // Backspace and Delete: the selection, or the code point before or after the caret.
    bool DeleteBack();
    bool DeleteForward();

    // Word boundaries for Ctrl+arrows and double-click: a word is a run of letters and digits,
    // or a run of other non-space characters.
    int PreviousWordStart(int Position) const;
    int NextWordStart(int Position) const;
    void SelectWordAt(int Position);

private:
    int Clamp(int Position) const;
    // The whole text replaced by Chars.
    void ReplaceAll(std::u32string Chars);
    void Keep(TEditChange Change);

    std::u32string FChars;
    int FAnchor = 0;
    int FCaret = 0;
    unsigned long FRevision = 0;
    std::deque<TEditChange> FChanges; // the last few, the newest (that made FRevision) last
};
