/*
 * Converts between UTF-8 and code page 932 by way of UTF-16, using the Windows API. Each direction
 * first tries the whole text at once, which tells only whether it converts. After a failure the
 * text is walked again, one character at a time, to find the byte offset that ETextEncodingError
 * carries; text that converts never pays for that walk.
 */
#include "components/holidays/TextEncoding.h"

#include <windows.h>

namespace {

constexpr UINT shiftJis = 932;

bool isLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The UTF-16 of Shift_JIS text; false when a sequence is not one of code page 932.
bool toWide(std::string_view text, std::wstring& wide) {
    // Empty text is a success. The API returns 0 for a zero length, which the test below would
    // take for a failure.
    if (text.empty())
        return wide.clear(), true;
    const int size = static_cast<int>(text.size());
    // The call without a buffer only measures; the second one fills exactly that many units.
    const int length =
        MultiByteToWideChar(shiftJis, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(length));
    return MultiByteToWideChar(shiftJis, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(),
                               length) == length;
}

// The Shift_JIS of UTF-16 text; false when a character has none (no best fit either: a
// character is written as itself or not at all).
bool toShiftJis(std::wstring_view wide, String& text) {
    if (wide.empty())
        return text.clear(), true;
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    // A character without a counterpart is replaced by the default one and the call still
    // succeeds, so usedDefault has to be checked beside the length.
    const int length = WideCharToMultiByte(shiftJis, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                           nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    text.resize(static_cast<std::size_t>(length));
    return WideCharToMultiByte(shiftJis, WC_NO_BEST_FIT_CHARS, wide.data(), size, text.data(),
                               length, nullptr, &usedDefault) == length &&
           !usedDefault;
}

// Where a text that did not convert stops: the first character that does not convert alone.
std::size_t shiftJisFailure(std::string_view text) {
    std::wstring wide;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length =
            isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
        // A lead byte at the very end gets length 1 and fails the second test: for the bytes 41 81
        // the walk passes 41 and returns 1.
        if (!toWide(text.substr(pos, length), wide) || isLeadByte(text[pos]) != (length == 2))
            return pos;
        pos += length;
    }
    return text.size();
}

std::size_t utf8Failure(std::string_view text) {
    String out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t codePoint = Utf8Next(text, pos);
        // A code point above U+FFFF becomes two UTF-16 units, which are tested together as one
        // character.
        const std::u16string wide = Utf8ToUtf16(CodePointToUtf8(codePoint));
        const bool malformed = codePoint == 0xFFFD && text.substr(start, 3) != "\xEF\xBF\xBD";
        if (malformed || !toShiftJis(std::wstring(wide.begin(), wide.end()), out))
            return start;
    }
    return text.size();
}

} // namespace

String ShiftJisToUtf8(std::string_view Text) {
    std::wstring wide;
    if (!toWide(Text, wide))
        throw ETextEncodingError("not Shift_JIS text", shiftJisFailure(Text));
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

String Utf8ToShiftJis(std::string_view Text) {
    const std::u16string wide = Utf8ToUtf16(Text);
    String text;
    // Well-formedness is judged on the original bytes, and toShiftJis runs only when it holds.
    if (Utf8PrefixLength(Text) != Text.size() ||
        !toShiftJis(std::wstring(wide.begin(), wide.end()), text))
        throw ETextEncodingError("a character Shift_JIS does not have", utf8Failure(Text));
    return text;
}
