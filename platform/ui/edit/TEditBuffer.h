#pragma once
// The text, caret and selection of an edit control, counted in code points. The selection runs
// from an anchor (where it was started) to the caret (where it grows); both lie in [0, Length].

#include "platform/rtl/String.h"

#include <string>

class TEditBuffer {
public:
    String Text() const { return CodePointsToUtf8(FChars); }
    // Replaces the whole text; the caret goes to the start and nothing is selected.
    void SetText(const String& value);
    const std::u32string& Chars() const { return FChars; }
    // Replaces the code points and keeps the selection where it still fits.
    void SetChars(std::u32string chars);
    int Length() const { return static_cast<int>(FChars.size()); }
    // Changes with every change of the code points, so that what is derived from them can tell
    // whether it is still up to date.
    unsigned long Revision() const { return FRevision; }

    int Anchor() const { return FAnchor; }
    int Caret() const { return FCaret; }
    int SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
    int SelLength() const { return FAnchor < FCaret ? FCaret - FAnchor : FAnchor - FCaret; }
    String SelText() const;
    // Collapses the selection at Value.
    void SetSelStart(int Value);
    // Selects Value code points from SelStart.
    void SetSelLength(int Value);
    void Select(int anchor, int caret);
    void SelectAll() { Select(0, Length()); }
    // Moves the caret; with `extend` the anchor stays and the selection grows or shrinks.
    void MoveCaret(int position, bool extend);

    // Replaces the selection by `chars`, cut to what `maxLength` (0: no limit) leaves room for;
    // the caret ends after the inserted text. False when nothing could be inserted or removed.
    bool ReplaceSelection(std::u32string_view chars, int maxLength = 0);
    // Backspace and Delete: the selection, or the code point before or after the caret.
    bool DeleteBack();
    bool DeleteForward();

    // Word boundaries for Ctrl+arrows and double-click: a word is a run of letters and digits,
    // or a run of other non-space characters.
    int PreviousWordStart(int position) const;
    int NextWordStart(int position) const;
    void SelectWordAt(int position);

private:
    int Clamp(int position) const;

    std::u32string FChars;
    int FAnchor = 0;
    int FCaret = 0;
    unsigned long FRevision = 0;
};
