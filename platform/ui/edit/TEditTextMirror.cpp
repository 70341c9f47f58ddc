/*
 * Works out the splice that brings a UTF-8 copy level with the edit buffer, converting only the
 * changed code points when the buffer can still name them. The caller applies the splice; the next
 * call relies on that and checks only the copy's length.
 */
#include "platform/ui/edit/TEditTextMirror.h"

#include <optional>

TEditTextMirror::TSplice TEditTextMirror::Follow(const TEditBuffer& Buffer, std::string_view Copy) {
    std::optional<TEditChange> change;
    if (FFollows && Copy.size() == FSize)
        change = Buffer.ChangeSince(FRevision);
    FFollows = true;
    FRevision = Buffer.Revision();
    if (!change) {
        FPoint = FByte = 0;
        String text = Buffer.Text();
        FSize = text.size();
        return {0, Copy.size(), std::move(text)};
    }
    // The copy is well-formed UTF-8, one sequence for each code point: the splice made it so.
    const auto start = static_cast<std::size_t>(change->Start);
    // Walks from where the last change ended, backwards if this one starts earlier, so nearby
    // typing stays cheap in a long text.
    const std::size_t from = Utf8Step(
        Copy, FByte, static_cast<std::ptrdiff_t>(start) - static_cast<std::ptrdiff_t>(FPoint));
    const std::size_t to =
        Utf8Step(Copy, from, static_cast<std::ptrdiff_t>(change->Removed.size()));
    String bytes = CodePointsToUtf8(std::u32string_view(Buffer.Chars())
                                        .substr(start, static_cast<std::size_t>(change->Inserted)));
    FPoint = start + static_cast<std::size_t>(change->Inserted);
    FByte = from + bytes.size();
    FSize = Copy.size() - (to - from) + bytes.size();
    return {from, to - from, std::move(bytes)};
}
