#include "platform/ui/edit/TEditBuffer.h"

#include <algorithm>

namespace {

enum class charClass { space, word, other };

charClass classOf(char32_t c) {
    if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x3000)
        return charClass::space;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        c == U'_' || c >= 0x80)
        return charClass::word;
    return charClass::other;
}

} // namespace

void TEditBuffer::SetText(const String& value) {
    FChars = Utf8ToCodePoints(value);
    ++FRevision;
    FAnchor = FCaret = 0;
}

void TEditBuffer::SetChars(std::u32string chars) {
    FChars = std::move(chars);
    ++FRevision;
    FAnchor = Clamp(FAnchor);
    FCaret = Clamp(FCaret);
}

String TEditBuffer::SelText() const {
    return CodePointsToUtf8(std::u32string_view(FChars).substr(SelStart(), SelLength()));
}

int TEditBuffer::Clamp(int position) const {
    return std::clamp(position, 0, Length());
}

void TEditBuffer::SetSelStart(int Value) {
    FAnchor = FCaret = Clamp(Value);
}

void TEditBuffer::SetSelLength(int Value) {
    const int start = SelStart();
    FAnchor = start;
    FCaret = Clamp(start + std::max(Value, 0));
}

void TEditBuffer::Select(int anchor, int caret) {
    FAnchor = Clamp(anchor);
    FCaret = Clamp(caret);
}

void TEditBuffer::MoveCaret(int position, bool extend) {
    FCaret = Clamp(position);
    if (!extend)
        FAnchor = FCaret;
}

bool TEditBuffer::ReplaceSelection(std::u32string_view chars, int maxLength) {
    const int start = SelStart();
    const int removed = SelLength();
    std::size_t room = chars.size();
    if (maxLength > 0)
        room = static_cast<std::size_t>(std::max(maxLength - (Length() - removed), 0));
    chars = chars.substr(0, std::min(room, chars.size()));
    if (chars.empty() && removed == 0)
        return false;
    FChars.replace(start, removed, chars);
    ++FRevision;
    FAnchor = FCaret = start + static_cast<int>(chars.size());
    return true;
}

bool TEditBuffer::DeleteBack() {
    if (SelLength() == 0) {
        if (FCaret == 0)
            return false;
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

int TEditBuffer::PreviousWordStart(int position) const {
    int i = Clamp(position);
    while (i > 0 && classOf(FChars[i - 1]) == charClass::space)
        --i;
    if (i == 0)
        return 0;
    const charClass kind = classOf(FChars[i - 1]);
    while (i > 0 && classOf(FChars[i - 1]) == kind)
        --i;
    return i;
}

int TEditBuffer::NextWordStart(int position) const {
    int i = Clamp(position);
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

void TEditBuffer::SelectWordAt(int position) {
    int i = Clamp(position);
    if (Length() == 0)
        return Select(0, 0);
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
