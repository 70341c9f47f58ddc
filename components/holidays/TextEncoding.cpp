#include "components/holidays/TextEncoding.h"

std::size_t Utf8PrefixLength(std::string_view Text) {
    for (std::size_t pos = 0; pos < Text.size();) {
        const std::size_t start = pos;
        // U+FFFD stands for a malformed byte, unless the text spells it itself (EF BF BD).
        if (Utf8Next(Text, pos) == 0xFFFD && Text.substr(start, 3) != "\xEF\xBF\xBD")
            return start;
    }
    return Text.size();
}
