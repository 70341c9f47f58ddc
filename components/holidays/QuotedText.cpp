/*
 * Copies text byte by byte, replacing backslashes and control characters with visible escapes;
 * other bytes, UTF-8 sequences among them, pass unchanged.
 */
#include "components/holidays/QuotedText.h"

String EscapedText(std::string_view Text) {
    static constexpr char hex[] = "0123456789abcdef";
    String text;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(Text[i]);
        // 0 past the end, so a final 0xC2 is copied as it is.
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
            // Two hex digits, high half first: byte 0x1B becomes \x1b.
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
