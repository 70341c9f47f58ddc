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

TRect TEditAccessible::CharacterBounds(int Index) const {
    const TRect r = Edit().CharacterRect(Index);
    return IsRectEmpty(r) ? TRect{} : ClientToScreen(r);
}

int TEditAccessible::CharacterAt(TPoint Screen) const {
    if (!PtInRect(Bounds(), Screen))
        return -1;
    const TPoint client = Edit().ScreenToClient(Screen);
    const int length = static_cast<int>(Utf8ToCodePoints(Edit().EditText()).size());
    for (int i = 0; i < length; ++i) {
        const TRect r = Edit().CharacterRect(i);
        if (client.X >= r.Left && client.X < r.Right)
            return i;
    }
    return -1;
}

void TEditAccessible::Select(int Start, int Length) {
    Edit().SetSelStart(Start);
    Edit().SetSelLength(Length);
}
