#pragma once
// An edit control: text as it shows (a mask's literals and unfilled positions included), its
// caret and selection, editable unless read-only. A reader's edits go in as the user's would:
// the range selected, then the text typed, so the mask and every refusal of typing apply.

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/access/TAccessibleText.h"
#include "platform/ui/edit/TCustomEdit.h"

class TEditAccessible : public TAccessible {
public:
    explicit TEditAccessible(TCustomEdit& Edit) : TAccessible(Edit) {}

    TAccessibleRole Role() const override { return TAccessibleRole::Text; }
    String Name() const override { return String(); }
    TAccessibleStates States() const override;

    TAccessibleText Text() const;
    // The code point at Index on the screen; empty outside the text.
    TRect CharacterBounds(int Index) const;
    // The code point nearest to a screen point, -1 outside the control.
    int CharacterAt(TPoint Screen) const;
    // Selects Length code points from Start on, the caret at the end; clamped to the text.
    void Select(int Start, int Length);

    // Takes a reader's edits: enabled and not read-only.
    bool Editable() const;
    // Replaces the code points [Start, End) (clamped to the text) with Text as the user would:
    // the range selected, then Text typed in character by character (control characters left
    // out), or the Delete key when Text is empty. What typing refuses is refused with its
    // beep. True when the text changed (or a handler freed the edit on the way); false, and
    // nothing done, when not editable.
    bool ReplaceText(int Start, int End, const String& Text);

protected:
    TCustomEdit& Edit() const { return static_cast<TCustomEdit&>(Control()); }
};
