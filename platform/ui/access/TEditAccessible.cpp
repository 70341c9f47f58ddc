/*
 * Reads an edit control for a screen reader and turns the reader's edits into keyboard messages to
 * it. Positions are counted in code points, not bytes. ReplaceText selects the range through
 * Select, then sends Delete or one character message per code point, so the control's own handlers
 * decide what is accepted.
 */
#include "platform/ui/access/TEditAccessible.h"

#include "platform/ui/window/Messages.h"

#include <algorithm>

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
    // An empty rectangle is returned as zeros; converting it would give it a screen position.
    return IsRectEmpty(r) ? TRect{} : ClientToScreen(r);
}

int TEditAccessible::CharacterAt(TPoint Screen) const {
    if (!PtInRect(Bounds(), Screen))
        return -1;
    const TPoint client = Edit().ScreenToClient(Screen);
    const int length = static_cast<int>(Utf8ToCodePoints(Edit().EditText()).size());
    for (int i = 0; i < length; ++i) {
        const TRect r = Edit().CharacterRect(i);
        // Only the horizontal extent is compared, so a point above or below the characters but
        // inside the control still finds one.
        if (client.X >= r.Left && client.X < r.Right)
            return i;
    }
    return -1;
}

void TEditAccessible::Select(int Start, int Length) {
    Edit().SetSelStart(Start);
    Edit().SetSelLength(Length);
}

bool TEditAccessible::Editable() const {
    return Edit().Enabled() && !Edit().ReadOnly();
}

bool TEditAccessible::ReplaceText(int Start, int End, const String& Text) {
    if (!Editable())
        return false;
    TCustomEdit& edit = Edit();
    const String before = edit.EditText();
    const int length = static_cast<int>(Utf8ToCodePoints(before).size());
    // The ends may come swapped or out of range: in a text of 5, Start 9 and End 2 give 2 and 5,
    // so 3 code points are selected.
    const int start = std::clamp(std::min(Start, End), 0, length);
    const int end = std::clamp(std::max(Start, End), 0, length);
    Select(start, end - start);
    const std::u32string typed = Utf8ToCodePoints(Text);
    if (typed.empty()) {
        if (end == start)
            return false;
        // NOTE: through the key's messages, so the control's own key handling (a grid's
        // refusal to change a cell) sees it as it sees the key.
        if (!edit.Survives([&] { edit.Perform(WM_KEYDOWN, VK_DELETE, 0); }))
            return true;
        edit.Perform(WM_KEYUP, VK_DELETE, 0);
        return edit.EditText() != before;
    }
    for (const char32_t c : typed) {
        if (c < 0x20 || c == 0x7F)
            continue;
        // A handler may free the edit during a character; the return then comes before anything
        // reads it again.
        if (!edit.Survives([&] { edit.Perform(WM_CHAR, static_cast<WPARAM>(c), 0); }))
            return true;
    }
    return edit.EditText() != before;
}
