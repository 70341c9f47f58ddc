/*
 * Tries the whole text as UTF-8 and turns to Shift_JIS only when that stops short, so bytes valid
 * in both are read as UTF-8.
 */
#include "components/holidays/DayFileText.h"

#include "components/holidays/EDayFileError.h"
#include "components/holidays/TextEncoding.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

int lineOfOffset(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

} // namespace

String DayFileText(std::string_view Bytes) {
    // Removed before either encoding is tried, so both offsets compared below count from the same
    // start.
    if (Bytes.starts_with(byteOrderMark))
        Bytes.remove_prefix(byteOrderMark.size());
    const std::size_t utf8Length = Utf8PrefixLength(Bytes);
    if (utf8Length == Bytes.size())
        return String(Bytes);
    try {
        return ShiftJisToUtf8(Bytes);
    } catch (const ETextEncodingError& e) {
        // The encoding that reads further is the one the file was most likely meant to be in.
        const int line = lineOfOffset(Bytes, std::max(utf8Length, e.Offset()));
        throw EDayFileError(line, "neither UTF-8 nor Shift_JIS",
                            "文字コードが UTF-8 でも Shift_JIS でもありません");
    }
}
