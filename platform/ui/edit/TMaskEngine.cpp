/*
 * Parses an edit mask once, in the constructor, into a list of positions, and works from that list
 * without keeping an edit text of its own. EditTextOf and TextOf translate between a value and its
 * edit text. The editing steps take the text and selection from the caller's buffer, work on a
 * copy of the characters, and store the copy and then the caret only when the step goes through.
 * That buffer must already hold one code point per position, as BlankText gives, because the steps
 * index the copy by mask position without checking its length.
 */
#include "platform/ui/edit/TMaskEngine.h"

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Full-width digits, as an input method on in full-width mode types them: ０ to ９.
bool isFullWidthDigit(char32_t c) {
    return c >= 0xFF10 && c <= 0xFF19;
}

bool isDigitPosition(TMaskCharKind Kind) {
    return Kind == TMaskCharKind::Digit || Kind == TMaskCharKind::DigitOrSign;
}

// Letters of the scripts a user of this program types: Latin, Greek, Cyrillic, kana, CJK
// ideographs, Hangul, and their full- and half-width forms.
bool isLetter(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit in the middle of the
    // accented Latin letters.
    if (c >= 0xC0 && c <= 0x24F)
        return c != 0xD7 && c != 0xF7;
    // 0x37E and 0x387 are Greek punctuation, and the gap at 0x30FB leaves out the katakana middle
    // dot.
    return (c >= 0x370 && c <= 0x3FF && c != 0x37E && c != 0x387) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0x3041 && c <= 0x3096) || (c >= 0x309D && c <= 0x309F) ||
           (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0xFF66 && c <= 0xFF9F);
}

bool isLineBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// Case pairs of the letters that have one and a single counterpart.
char32_t toUpper(char32_t c) {
    // In these ranges the small letter lies 0x20 above its capital, so 0x431 becomes 0x411. 0xF7
    // would turn into the multiplication sign, and the final sigma 0x3C2 has no capital 0x20 below
    // it.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
        (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    return c;
}

char32_t toLower(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 0x20;
    return c;
}

} // namespace

TMaskEngine::TMaskEngine(const String& EditMask) : FEditMask(EditMask) {
    const std::u32string source = Utf8ToCodePoints(EditMask);
    std::size_t i = 0;
    TMaskCase currentCase = TMaskCase::None;
    // The case is captured by reference, so each position keeps the conversion in force where it
    // stands: under ">L<L" the first letter is Upper and the second Lower.
    auto add = [&](TMaskCharKind kind, bool required, char32_t literal) {
        FPositions.push_back({kind, required, literal, currentCase});
    };
    // A semicolon quoted by a backslash does not end the mask, because that case steps over the
    // quoted character before this test sees it.
    for (; i < source.size() && source[i] != U';'; ++i) {
        const char32_t c = source[i];
        switch (c) {
        case U'!':
            FReverseFill = true;
            break;
        case U'>':
            currentCase = TMaskCase::Upper;
            break;
        case U'<':
            if (i + 1 < source.size() && source[i + 1] == U'>') {
                currentCase = TMaskCase::None;
                ++i;
            } else {
                currentCase = TMaskCase::Lower;
            }
            break;
        case U'\\':
            // A backslash at the very end has nothing to quote and stands for itself.
            add(TMaskCharKind::Literal, false, i + 1 < source.size() ? source[++i] : c);
            break;
        case U'0':
            add(TMaskCharKind::Digit, true, 0);
            break;
        case U'9':
            add(TMaskCharKind::Digit, false, 0);
            break;
        case U'#':
            add(TMaskCharKind::DigitOrSign, false, 0);
            break;
        case U'L':
            add(TMaskCharKind::Letter, true, 0);
            break;
        case U'l':
            add(TMaskCharKind::Letter, false, 0);
            break;
        case U'A':
            add(TMaskCharKind::LetterOrDigit, true, 0);
            break;
        case U'a':
            add(TMaskCharKind::LetterOrDigit, false, 0);
            break;
        case U'C':
            add(TMaskCharKind::AnyChar, true, 0);
            break;
        case U'c':
            add(TMaskCharKind::AnyChar, false, 0);
            break;
        default:
            add(TMaskCharKind::Literal, false, c);
            break;
        }
    }
    if (i >= source.size())
        return;
    // With "00;0;*" the rest is "0;*": the text before the separator turns the literals off and
    // the character after it becomes the blank. Without a second semicolon, substr takes the whole
    // rest and the blank stays at its default.
    const std::u32string rest = source.substr(i + 1);
    const std::size_t separator = rest.find(U';');
    FSaveLiterals = rest.substr(0, separator) != U"0";
    if (separator != std::u32string::npos && separator + 1 < rest.size())
        FBlank = rest[separator + 1];
}

bool TMaskEngine::Accepts(int Index, char32_t C) const {
    // The blank is refused for each kind, even AnyChar, since IsFilled would read it back as an
    // unfilled position.
    if (C == FBlank || C == U' ' || C < 0x20 || C == 0x7F || isLineBreak(C))
        return false;
    switch (FPositions[Index].Kind) {
    case TMaskCharKind::Literal:
        return false;
    case TMaskCharKind::Digit:
        return isDigit(C) || isFullWidthDigit(C);
    case TMaskCharKind::DigitOrSign:
        return isDigit(C) || isFullWidthDigit(C) || C == U'+' || C == U'-';
    case TMaskCharKind::Letter:
        return isLetter(C);
    case TMaskCharKind::LetterOrDigit:
        return isLetter(C) || isDigit(C);
    case TMaskCharKind::AnyChar:
        return true;
    }
    return false;
}

// A start below 0 searches from 0, and one at or past the end finds nothing, so CaretAfter can
// pass Position + 1 unchecked.
int TMaskEngine::NextEditPosition(int From) const {
    for (int i = From < 0 ? 0 : From; i < Length(); ++i)
        if (!IsLiteral(i))
            return i;
    return -1;
}

int TMaskEngine::PreviousEditPosition(int From) const {
    for (int i = From >= Length() ? Length() - 1 : From; i >= 0; --i)
        if (!IsLiteral(i))
            return i;
    return -1;
}

char32_t TMaskEngine::Convert(int Index, char32_t C) const {
    // 0xFF13 becomes '0' + 3, that is '3'. Only digit positions do this; an AnyChar position keeps
    // the full-width form.
    if (isDigitPosition(FPositions[Index].Kind) && isFullWidthDigit(C))
        return U'0' + (C - 0xFF10);
    switch (FPositions[Index].Case) {
    case TMaskCase::Upper:
        return toUpper(C);
    case TMaskCase::Lower:
        return toLower(C);
    case TMaskCase::None:
        break;
    }
    return C;
}

bool TMaskEngine::IsFilled(std::u32string_view EditText, int Index) const {
    return static_cast<std::size_t>(Index) < EditText.size() && EditText[Index] != FBlank;
}

std::u32string TMaskEngine::BlankText() const {
    std::u32string text;
    for (const TMaskPosition& position : FPositions)
        text += position.Kind == TMaskCharKind::Literal ? position.Literal : FBlank;
    return text;
}

bool TMaskEngine::LoadBySegments(std::u32string& Text, std::u32string_view Chars) const {
    std::size_t k = 0; // [0, chars.size()]
    int i = 0;
    while (i < Length()) {
        if (IsLiteral(i)) {
            if (k >= Chars.size() || Chars[k] != FPositions[i].Literal)
                return false;
            ++k;
            ++i;
            continue;
        }
        int end = i; // one past the run of edit positions that starts at i
        while (end < Length() && !IsLiteral(end))
            ++end;
        // The run takes the value up to the literal that follows it (the rest at the end).
        const std::size_t stop =
            end < Length() ? Chars.find(FPositions[end].Literal, k) : Chars.size();
        // Fails when the closing literal is missing or the run is given too much: "123/4" under
        // "00/00" has three characters for two positions.
        if (stop == std::u32string_view::npos || stop - k > static_cast<std::size_t>(end - i))
            return false;
        const std::u32string_view segment = Chars.substr(k, stop - k);
        // Under "!" a short segment is moved to the end of its run: a single character for
        // positions 3 and 4 goes to 5 - 1 = 4, otherwise to 3.
        const int first = FReverseFill ? end - static_cast<int>(segment.size()) : i;
        for (std::size_t n = 0; n < segment.size(); ++n) {
            const int position = first + static_cast<int>(n);
            if (Accepts(position, segment[n]))
                Text[position] = Convert(position, segment[n]);
        }
        // The literal at stop is not consumed yet; the next round checks it and steps over it.
        k = stop;
        i = end;
    }
    return k == Chars.size();
}

std::u32string TMaskEngine::EditTextOf(const String& Value) const {
    std::u32string text = BlankText();
    std::u32string chars = Utf8ToCodePoints(Value);
    // A value with the mask's literals in place fills each run between them, even when a run
    // is given fewer characters than it has positions ("2019年1月4日" under a date mask).
    if (FSaveLiterals) {
        // A copy, because a failed attempt leaves it partly written and the loading below needs
        // untouched blanks.
        std::u32string segmented = text;
        if (LoadBySegments(segmented, chars))
            return segmented;
    }
    // When literals are saved, their positions use up a character too, which the loop below drops:
    // "12-34" under "00/00" loads as "12/34".
    std::vector<int> targets;
    for (int i = 0; i < Length(); ++i)
        if (FSaveLiterals || !IsLiteral(i))
            targets.push_back(i);
    // Leading spaces push the value to the end, and the positions that get them stay blank. Under
    // "!99-99;0" the value "123" becomes " 123" for positions 0, 1, 3 and 4, giving "_1-23".
    if (FReverseFill && chars.size() < targets.size())
        chars.insert(0, targets.size() - chars.size(), U' ');
    for (std::size_t k = 0; k < chars.size() && k < targets.size(); ++k) {
        const int position = targets[k];
        if (!IsLiteral(position) && Accepts(position, chars[k]))
            text[position] = Convert(position, chars[k]);
    }
    return text;
}

String TMaskEngine::TextOf(std::u32string_view EditText) const {
    std::u32string value;
    for (int i = 0; i < Length(); ++i) {
        if (IsLiteral(i)) {
            if (FSaveLiterals)
                value += FPositions[i].Literal;
            continue;
        }
        // The space holds the place of an unfilled position, so that the characters after it
        // return to their own positions when the value is loaded again.
        value += IsFilled(EditText, i) ? EditText[i] : U' ';
    }
    if (!FSaveLiterals) {
        // A value of spaces alone ends up empty either way: in the second branch npos + 1 wraps to
        // 0 and everything is erased. Spaces between filled positions stay.
        if (FReverseFill)
            value.erase(0, value.find_first_not_of(U' ') == std::u32string::npos
                               ? value.size()
                               : value.find_first_not_of(U' '));
        else
            value.erase(value.find_last_not_of(U' ') + 1);
    }
    return CodePointsToUtf8(value);
}

bool TMaskEngine::IsBlank(std::u32string_view EditText) const {
    for (int i = 0; i < Length(); ++i)
        if (!IsLiteral(i) && IsFilled(EditText, i))
            return false;
    return true;
}

// A literal is added with Required false, so only edit positions can fail this test.
bool TMaskEngine::IsComplete(std::u32string_view EditText) const {
    for (int i = 0; i < Length(); ++i)
        if (FPositions[i].Required && !IsFilled(EditText, i))
            return false;
    return true;
}

void TMaskEngine::ClearRange(std::u32string& Chars, int Start, int Count) const {
    for (int i = Start; i < Start + Count && i < Length(); ++i)
        if (!IsLiteral(i))
            Chars[i] = FBlank;
}

// Under "00/00", filling position 1 puts the caret on 3, past the slash; filling 4 puts it at 5,
// the end.
int TMaskEngine::CaretAfter(int Position) const {
    const int next = NextEditPosition(Position + 1);
    return next >= 0 ? next : Position + 1;
}

bool TMaskEngine::KeyChar(TEditBuffer& Buffer, char32_t C) const {
    const int start = Buffer.SelStart();
    const bool selected = Buffer.SelLength() > 0;
    // Typing the literal under the caret steps over it.
    if (!selected && start < Length() && IsLiteral(start) && FPositions[start].Literal == C) {
        Buffer.SetSelStart(CaretAfter(start));
        return true;
    }
    int position = NextEditPosition(start);
    // Nothing entered yet and the caret past the last position: the value starts at the first.
    if (position < 0 && !selected && IsBlank(Buffer.Chars()))
        position = NextEditPosition(0);
    if (position < 0)
        return false;
    const bool clears = C == U' ' || C == FBlank;
    // Checked before anything is changed, so a refused key leaves the selected text as it was. A
    // space or the blank empties an optional position but is refused by a required one.
    if (clears ? FPositions[position].Required : !Accepts(position, C))
        return false;
    std::u32string chars = Buffer.Chars();
    ClearRange(chars, start, Buffer.SelLength());
    chars[position] = clears ? FBlank : Convert(position, C);
    Buffer.SetChars(std::move(chars));
    Buffer.SetSelStart(CaretAfter(position));
    return true;
}

bool TMaskEngine::ClearSelection(TEditBuffer& Buffer) const {
    // A selection of literals alone also gives true, so Backspace and Delete then stop without
    // clearing a neighbouring position.
    if (Buffer.SelLength() == 0)
        return false;
    const int start = Buffer.SelStart();
    std::u32string chars = Buffer.Chars();
    ClearRange(chars, start, Buffer.SelLength());
    Buffer.SetChars(std::move(chars));
    Buffer.SetSelStart(start);
    return true;
}

bool TMaskEngine::Backspace(TEditBuffer& Buffer) const {
    if (ClearSelection(Buffer))
        return true;
    // With the caret at 3 under "00/00" the search starts at the slash, 2, and finds position 1.
    const int position = PreviousEditPosition(Buffer.Caret() - 1);
    if (position < 0)
        return false;
    std::u32string chars = Buffer.Chars();
    chars[position] = FBlank;
    Buffer.SetChars(std::move(chars));
    Buffer.SetSelStart(position);
    return true;
}

bool TMaskEngine::Delete(TEditBuffer& Buffer) const {
    if (ClearSelection(Buffer))
        return true;
    const int position = NextEditPosition(Buffer.Caret());
    if (position < 0)
        return false;
    std::u32string chars = Buffer.Chars();
    chars[position] = FBlank;
    Buffer.SetChars(std::move(chars));
    // NOTE: nothing shifts in a mask, so the caret moves on: repeated Deletes clear in turn.
    Buffer.SetSelStart(position + 1);
    return true;
}

bool TMaskEngine::Paste(TEditBuffer& Buffer, const String& Text) const {
    // The selection is cleared in this copy only, so a paste that places nothing leaves the buffer
    // as it was.
    std::u32string chars = Buffer.Chars();
    int start = Buffer.SelStart();
    if (Buffer.SelLength() == 0 && NextEditPosition(start) < 0 && IsBlank(chars))
        start = 0;
    ClearRange(chars, start, Buffer.SelLength());
    int position = start;
    int lastUsed = -1;
    for (const char32_t c : Utf8ToCodePoints(Text)) {
        if (isLineBreak(c))
            continue;
        bool passed = false;
        // Literals in the way are stepped over whether or not the character matches. A match uses
        // the character up; otherwise it is tried at the next edit position. So "1234" and "12/34"
        // both fill "00/00" as "12/34".
        while (position < Length() && IsLiteral(position)) {
            passed = FPositions[position++].Literal == c;
            if (passed)
                break;
        }
        if (passed)
            continue;
        if (position >= Length())
            break;
        if (c == U' ' || c == FBlank) {
            chars[position] = FBlank;
            lastUsed = position++;
        } else if (Accepts(position, c)) {
            chars[position] = Convert(position, c);
            lastUsed = position++;
        }
    }
    if (lastUsed < 0)
        return false;
    Buffer.SetChars(std::move(chars));
    Buffer.SetSelStart(CaretAfter(lastUsed));
    return true;
}
