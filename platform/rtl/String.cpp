/*
 * Converts text between UTF-8, UTF-16 and code points, finds code point positions in UTF-8, and
 * handles decimal integers and ASCII case. Decoding goes through Utf8Next, so conversion, counting
 * and positioning agree on what one character is, malformed bytes included; only stepping
 * backwards looks at the bytes directly. Encoding ends in appendUtf8, apart from a leading ASCII
 * run that CodePointsToUtf8 copies itself. UTF-16 input is first joined into code points and then
 * takes that same path.
 */
#include "platform/rtl/String.h"

#include "platform/rtl/Exception.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

} // namespace

char32_t Utf8Next(std::string_view Text, std::size_t& Pos) {
    const auto lead = static_cast<unsigned char>(Text[Pos]);
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++Pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
    } else {
        // A continuation byte (80 to BF) with no lead before it, or F8 to FF, which start no
        // sequence.
        ++Pos;
        return replacementCharacter;
    }
    // The text ends inside the sequence. Only the lead is consumed, so a final E2 82 yields two
    // U+FFFD, one for each byte.
    if (Pos + length > Text.size()) {
        ++Pos;
        return replacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(Text[Pos + i]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, because the byte that broke the sequence may start a
            // character itself: C3 41 gives U+FFFD and then 'A'.
            ++Pos;
            return replacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are malformed too: decoding
    // them would let, say, C0 80 pass as a NUL.
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++Pos;
        return replacementCharacter;
    }
    Pos += length;
    return cp;
}

std::u32string Utf8ToCodePoints(std::string_view Text) {
    std::u32string result;
    // A code point takes at least one byte, so the byte count is an upper bound and the loop never
    // reallocates.
    result.reserve(Text.size());
    for (std::size_t pos = 0; pos < Text.size();)
        result.push_back(Utf8Next(Text, pos));
    return result;
}

namespace {

void appendUtf8(String& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // This must come before the size tests below, so that the replacement is itself encoded, as
    // the three bytes EF BF BD.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        cp = replacementCharacter; // no UTF-8 form
    if (cp < 0x800) {
        const char bytes[] = {static_cast<char>(0xC0 | (cp >> 6)),
                              static_cast<char>(0x80 | (cp & 0x3F))};
        out.append(bytes, 2);
    } else if (cp < 0x10000) {
        const char bytes[] = {static_cast<char>(0xE0 | (cp >> 12)),
                              static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                              static_cast<char>(0x80 | (cp & 0x3F))};
        out.append(bytes, 3);
    } else {
        const char bytes[] = {
            static_cast<char>(0xF0 | (cp >> 18)), static_cast<char>(0x80 | ((cp >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((cp >> 6) & 0x3F)), static_cast<char>(0x80 | (cp & 0x3F))};
        out.append(bytes, 4);
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view Text) {
    std::u16string out;
    // Enough for any input: a four-byte sequence becomes two units, and anything else at most one
    // unit per byte.
    out.reserve(Text.size());
    for (std::size_t pos = 0; pos < Text.size();) {
        const char32_t cp = Utf8Next(Text, pos);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // Past U+FFFF the value less 0x10000 has 20 bits, split ten and ten: U+1F600 leaves
            // 0xF600, which gives D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

String Utf16ToUtf8(std::u16string_view Text) {
    std::u32string codePoints;
    codePoints.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char32_t unit = Text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        const bool low = unit >= 0xDC00 && unit < 0xE000;
        // A high surrogate joins only with a low one right after it. The ++i in the sum consumes
        // that second unit; without it the low half would be read again and add a U+FFFD.
        if (high && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] < 0xE000)
            codePoints += 0x10000 + ((unit - 0xD800) << 10) + (Text[++i] - 0xDC00);
        else
            codePoints += high || low ? replacementCharacter : unit;
    }
    return CodePointsToUtf8(codePoints);
}

String CodePointToUtf8(char32_t CodePoint) {
    String out;
    appendUtf8(out, CodePoint);
    return out;
}

String CodePointsToUtf8(std::u32string_view CodePoints) {
    // Runs of ASCII, most of any text here, are copied a byte per code point without the
    // checks of an append: an edit control converts its whole text after every key.
    String out(CodePoints.size(), '\0');
    std::size_t i = 0;
    for (; i < CodePoints.size() && CodePoints[i] < 0x80; ++i)
        out[i] = static_cast<char>(CodePoints[i]);
    if (i == CodePoints.size())
        return out;
    // Cuts off the zero bytes that were allotted to the code points not yet copied; the appends
    // must continue right after the ASCII run.
    out.resize(i);
    // Three bytes per code point is an estimate, not a limit: four-byte forms can still make the
    // string grow.
    out.reserve(i + (CodePoints.size() - i) * 3);
    for (; i < CodePoints.size(); ++i)
        appendUtf8(out, CodePoints[i]);
    return out;
}

std::size_t Utf8Length(std::string_view Text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < Text.size();) {
        Utf8Next(Text, pos);
        ++count;
    }
    return count;
}

std::size_t Utf8Offset(std::string_view Text, std::size_t Index) {
    std::size_t pos = 0;
    // Code points vary in width, so the text is walked from its start and the cost grows with
    // Index.
    for (std::size_t i = 0; i < Index && pos < Text.size(); ++i)
        Utf8Next(Text, pos);
    return pos;
}

String Utf8Copy(std::string_view Text, std::size_t Start, std::size_t Count) {
    const std::size_t from = Utf8Offset(Text, Start);
    // The second walk starts at the first one's end and returns an offset relative to it, hence
    // the addition. A very large Count just stops at the end of the text.
    const std::size_t to = from + Utf8Offset(Text.substr(from), Count);
    return String(Text.substr(from, to - from));
}

std::size_t Utf8Step(std::string_view Text, std::size_t Offset, std::ptrdiff_t Count) {
    // The clamp keeps substr from throwing when Offset lies past the end.
    if (Count >= 0)
        return Offset + Utf8Offset(Text.substr(std::min(Offset, Text.size())),
                                   static_cast<std::size_t>(Count));
    const auto continuation = [&Text](std::size_t At) {
        return (static_cast<unsigned char>(Text[At]) & 0xC0) == 0x80;
    };
    for (; Count < 0 && Offset > 0; ++Count) {
        // Moving back before looking lets Offset start at the text's size without reading past it.
        // In 61 C3 A9, one step back from 3 passes A9 at 2 and stops at C3, offset 1.
        --Offset;
        while (Offset > 0 && continuation(Offset))
            --Offset;
    }
    return Offset;
}

String IntToStr(long long Value) {
    return std::to_string(Value);
}

bool TryStrToInt(std::string_view Text, int& Value) {
    std::string_view digits = Text;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1); // from_chars takes '-' but not '+'
    // A size that differs from Text's means a '+' was removed, so "+-5" fails here while "-5" goes
    // on. A lone "+" is empty by now.
    if (digits.empty() || (digits.front() == '-' && digits.size() != Text.size()))
        return false;
    int parsed = 0;
    const auto* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, parsed);
    // The error code catches text without digits and values that do not fit an int, such as
    // 2147483648; the end test catches trailing characters, as in "12a". Value keeps its old
    // content on failure.
    if (ec != std::errc() || ptr != end)
        return false;
    Value = parsed;
    return true;
}

int StrToInt(std::string_view Text) {
    int value = 0;
    if (!TryStrToInt(Text, value))
        throw EConvertError("'" + String(Text) + "' is not a valid integer value");
    return value;
}

String UpperCase(std::string_view Text) {
    String out(Text);
    // Bytes of multi-byte characters are 0x80 or above and never fall in the letter range, so the
    // UTF-8 stays intact.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

String LowerCase(std::string_view Text) {
    String out(Text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool SameText(std::string_view A, std::string_view B) {
    // Folding ASCII letters never changes the length, so texts of different byte lengths cannot
    // match.
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        char x = A[i], y = B[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}
