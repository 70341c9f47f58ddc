/*
 * Holds an edit's code points with an anchor and a caret, and logs each text change so that
 * derived data can catch up. Changes go through Replace or ReplaceAll, which hand Keep the removed
 * text; ChangeSince folds the entries newer than a given revision into one. Backspace, Delete and
 * typed text all end in ReplaceSelection, after the selection has been set to what must go.
 */
#include "platform/ui/edit/TEditBuffer.h"

#include <algorithm>

namespace {

enum class charClass { space, word, other };

// U+3000 is the ideographic space. Everything else from 0x80 up counts as word, so kana, kanji and
// full-width punctuation run together.
charClass classOf(char32_t c) {
    if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x3000)
        return charClass::space;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        c == U'_' || c >= 0x80)
        return charClass::word;
    return charClass::other;
}

} // namespace

// Enough for the few changes one key makes before what follows the text catches up.
constexpr std::size_t keptChanges = 4;

// Revision and log advance together: at revision 10 with four entries, the oldest entry made
// revision 7, so changes since revision 6 can still be told.
void TEditBuffer::Keep(TEditChange Change) {
    ++FRevision;
    if (FChanges.size() == keptChanges)
        FChanges.pop_front();
    FChanges.push_back(std::move(Change));
}

void TEditBuffer::Replace(int Start, int Count, std::u32string_view Chars) {
    // Copied before the replace overwrites it. Start must lie in [0, Length], since substr throws
    // beyond the end; a Count that is too large stops at the end.
    TEditChange change{Start, FChars.substr(Start, Count), static_cast<int>(Chars.size())};
    FChars.replace(Start, Count, Chars);
    Keep(std::move(change));
    FAnchor = Clamp(FAnchor);
    FCaret = Clamp(FCaret);
}

// Leaves anchor and caret alone, so each caller must bring them back into range.
void TEditBuffer::ReplaceAll(std::u32string Chars) {
    const int inserted = static_cast<int>(Chars.size());
    // After the swap Chars holds the old text, which becomes the change's Removed.
    std::swap(FChars, Chars);
    Keep({0, std::move(Chars), inserted});
}

std::optional<TEditChange> TEditBuffer::ChangeSince(unsigned long Revision) const {
    if (Revision == FRevision)
        return TEditChange{};
    // Since revision 7 of 10 this is 3, the last three entries. A Revision ahead of FRevision
    // wraps round in the unsigned subtraction, hence its own test below.
    const unsigned long count = FRevision - Revision;
    if (Revision > FRevision || count > FChanges.size())
        return std::nullopt;
    // Merged from the newest back: each change before the merged later ones is merged with them
    // against the text after all of them, the text now.
    const auto first = FChanges.end() - static_cast<std::ptrdiff_t>(count);
    auto change = FChanges.end() - 1;
    TEditChange merged = *change;
    while (change != first)
        merged = MergedChanges(*--change, merged, FChars);
    return merged;
}

void TEditBuffer::SetText(const String& Value) {
    ReplaceAll(Utf8ToCodePoints(Value));
    FAnchor = FCaret = 0;
}

void TEditBuffer::SetChars(std::u32string Chars) {
    ReplaceAll(std::move(Chars));
    FAnchor = Clamp(FAnchor);
    FCaret = Clamp(FCaret);
}

String TEditBuffer::SelText() const {
    return CodePointsToUtf8(std::u32string_view(FChars).substr(SelStart(), SelLength()));
}

int TEditBuffer::Clamp(int Position) const {
    return std::clamp(Position, 0, Length());
}

void TEditBuffer::SetSelStart(int Value) {
    FAnchor = FCaret = Clamp(Value);
}

// A selection made backwards turns forwards here: the anchor takes the lower end, the caret the
// upper.
void TEditBuffer::SetSelLength(int Value) {
    const int start = SelStart();
    FAnchor = start;
    FCaret = Clamp(start + std::max(Value, 0));
}

void TEditBuffer::Select(int Anchor, int Caret) {
    FAnchor = Clamp(Anchor);
    FCaret = Clamp(Caret);
}

void TEditBuffer::MoveCaret(int Position, bool Extend) {
    FCaret = Clamp(Position);
    if (!Extend)
        FAnchor = FCaret;
}

bool TEditBuffer::ReplaceSelection(std::u32string_view Chars, int MaxLength) {
    const int start = SelStart();
    const int removed = SelLength();
    std::size_t room = Chars.size();
    // The selected code points count as free room: with MaxLength 10, Length 9 and 2 selected, 3
    // fit. When the rest alone reaches the limit the room is 0, and the call only deletes the
    // selection.
    if (MaxLength > 0)
        room = static_cast<std::size_t>(std::max(MaxLength - (Length() - removed), 0));
    Chars = Chars.substr(0, std::min(room, Chars.size()));
    if (Chars.empty() && removed == 0)
        return false;
    Replace(start, removed, Chars);
    FAnchor = FCaret = start + static_cast<int>(Chars.size());
    return true;
}

bool TEditBuffer::DeleteBack() {
    if (SelLength() == 0) {
        if (FCaret == 0)
            return false;
        // Selects the code point before the caret, so that ReplaceSelection removes it like any
        // other selection.
        FAnchor = FCaret - 1;
    }
    return ReplaceSelection({});
}

bool TEditBuffer::DeleteForward() {
    if (SelLength() == 0) {
        if (FCaret == Length())
            return false;
        FAnchor = FCaret + 1;
    }
    return ReplaceSelection({});
}

// Skips spaces backwards, then the run before them: in "ab cd" plus two spaces, 7 goes to 5 and
// then to 3.
int TEditBuffer::PreviousWordStart(int Position) const {
    int i = Clamp(Position);
    while (i > 0 && classOf(FChars[i - 1]) == charClass::space)
        --i;
    if (i == 0)
        return 0;
    const charClass kind = classOf(FChars[i - 1]);
    while (i > 0 && classOf(FChars[i - 1]) == kind)
        --i;
    return i;
}

// Skips the rest of the run at Position, then the spaces after it: in "ab cd", 0 goes to 2 and
// then to 3. From the last run it returns Length.
int TEditBuffer::NextWordStart(int Position) const {
    int i = Clamp(Position);
    if (i < Length()) {
        const charClass kind = classOf(FChars[i]);
        if (kind != charClass::space)
            while (i < Length() && classOf(FChars[i]) == kind)
                ++i;
    }
    while (i < Length() && classOf(FChars[i]) == charClass::space)
        ++i;
    return i;
}

void TEditBuffer::SelectWordAt(int Position) {
    int i = Clamp(Position);
    if (Length() == 0)
        return Select(0, 0);
    // The end of the text has no code point to classify, so the last one stands in for it.
    if (i == Length())
        --i;
    const charClass kind = classOf(FChars[i]);
    int start = i;
    int end = i + 1;
    while (start > 0 && classOf(FChars[start - 1]) == kind)
        --start;
    while (end < Length() && classOf(FChars[end]) == kind)
        ++end;
    Select(start, end);
}
