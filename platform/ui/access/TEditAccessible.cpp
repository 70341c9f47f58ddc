/*
 * Reads an edit's text, caret and selection into one value and sets the selection from outside.
 */
#include "platform/ui/access/TEditAccessible.h"

TAccessibleStates TEditAccessible::States() const {
    TAccessibleStates states = TAccessible::States();
    states.ReadOnly = Edit().ReadOnly();
    states.Editable = !Edit().ReadOnly();
    return states;
}

TAccessibleText TEditAccessible::Text() const {
    TAccessibleText text;
    text.Text = Edit().EditText();
    text.Caret = Edit().CaretPosition();
    text.SelStart = Edit().SelStart();
    text.SelLength = Edit().SelLength();
    return text;
}

void TEditAccessible::Select(int Start, int Length) {
    // The start goes first because the length is counted from it.
    Edit().SetSelStart(Start);
    Edit().SetSelLength(Length);
}
