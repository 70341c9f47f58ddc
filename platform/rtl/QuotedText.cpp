/*
 * Makes text fit to show in a one-line message by escaping control characters and backslashes,
 * optionally shortening and quoting it. The shortening form escapes piece by piece through the
 * same escaper, so both show a character alike.
 */
#include "platform/rtl/QuotedText.h"

String EscapedText(std::string_view Text) {
    static constexpr char hex[] = "0123456789abcdef";
    String text;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        // Zero past the end, so a final 0xC2 byte is copied as it is.
        const auto next = i + 1 < Text.size() ? static_cast<unsigned char>(Text[i + 1]) : 0;
        if (byte == '\\') {
            text += "\\\\";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte == '\t') {
            text += "\\t";
        } else if (byte == '\r') {
            text += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 15];
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080 to U+009F
            text += "\\u00";
            text += hex[next >> 4];
            text += hex[next & 15];
            ++i;
        } else {
            text += static_cast<char>(byte);
        }
    }
    return text;
}

String QuotedText(std::string_view Text) {
    return "'" + EscapedText(Text) + "'";
}

String ShortenedText(std::string_view Text, std::size_t MaxLength) {
    // Pieces escaped one code point at a time, so that a cut never splits an escape.
    String text;
    std::size_t length = 0;   // code points in text
    std::size_t fitsUpTo = 0; // text's size while it leaves room for the ellipsis
    for (std::size_t i = 0; i < Text.size();) {
        std::size_t next = i;
        Utf8Next(Text, next);
        const String piece = EscapedText(Text.substr(i, next - i));
        // Length counts the escaped form, so a line break takes two.
        length += Utf8Length(piece);
        if (length > MaxLength)
            return text.substr(0, fitsUpTo) + "…";
        text += piece;
        // With MaxLength 5, "abcde" returns whole, while "abcdef" falls back to "abcd" plus the
        // ellipsis.
        if (length <= MaxLength - 1)
            fitsUpTo = text.size();
        i = next;
    }
    return text;
}

// The quotes come on top of MaxLength.
String ShortQuotedText(std::string_view Text, std::size_t MaxLength) {
    return "'" + ShortenedText(Text, MaxLength) + "'";
}
