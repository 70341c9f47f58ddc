#include "platform/ui/graphics/WrapText.h"

namespace {

// Appends the lines of one paragraph (text without line breaks) to Lines.
void wrapParagraph(std::u32string_view Text, int MaxWidth,
                   const std::function<int(const String&)>& Width, std::vector<String>& Lines) {
    std::size_t start = 0;
    for (;;) {
        // The longest run from start that fits, one character at least.
        std::size_t end = start + 1;
        while (end < Text.size() &&
               Width(CodePointsToUtf8(Text.substr(start, end + 1 - start))) <= MaxWidth)
            ++end;
        if (end >= Text.size()) {
            Lines.push_back(CodePointsToUtf8(Text.substr(start)));
            return;
        }
        // Broken after the last space of the run, when one follows a word; else inside it.
        std::size_t cut = end;
        const std::size_t space = Text.substr(start, end + 1 - start).find_last_of(U' ');
        if (space != std::u32string_view::npos && space > 0) {
            cut = start + space;
            while (cut > start && Text[cut - 1] == U' ')
                --cut;
            if (cut == start)
                cut = end;
        }
        Lines.push_back(CodePointsToUtf8(Text.substr(start, cut - start)));
        start = cut;
        while (start < Text.size() && Text[start] == U' ')
            ++start;
        if (start >= Text.size())
            return;
    }
}

} // namespace

std::vector<String> WrapText(const String& Text, int MaxWidth,
                             const std::function<int(const String&)>& Width) {
    std::vector<String> lines;
    const std::u32string text = Utf8ToCodePoints(Text);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(U'\n', start);
        const std::size_t stop = end == std::u32string::npos ? text.size() : end;
        std::u32string_view paragraph(text.data() + start, stop - start);
        if (!paragraph.empty() && paragraph.back() == U'\r')
            paragraph.remove_suffix(1);
        if (paragraph.empty())
            lines.emplace_back();
        else
            wrapParagraph(paragraph, MaxWidth, Width, lines);
        if (end == std::u32string::npos)
            return lines;
        start = end + 1;
    }
}
