#pragma once
// An edit's text as its control holds it, in UTF-8 (the window text a program reads), kept in
// step with the buffer one change at a time: a key converts what it typed, not the whole text.

#include "platform/rtl/String.h"
#include "platform/ui/edit/TEditBuffer.h"

#include <cstddef>
#include <string_view>

class TEditTextMirror {
public:
    // The bytes of the copy to replace so that it reads as the buffer's text.
    struct TSplice {
        std::size_t Start = 0;
        std::size_t Count = 0;
        String Bytes;
    };
    // What brings Copy up to Buffer. Copy is what the last splice made of it; after Lose, a
    // change the buffer no longer knows, or a copy of another length, the splice is the whole
    // text.
    TSplice Follow(const TEditBuffer& Buffer, std::string_view Copy);
    // The copy holds something else now (a program's text, a mask's value).
    void Lose() { FFollows = false; }

private:
    bool FFollows = false;
    unsigned long FRevision = 0; // of the buffer, that the copy reads as
    // A code point of the copy and the byte it starts at, where the last change ended.
    std::size_t FPoint = 0;
    std::size_t FByte = 0;
    std::size_t FSize = 0; // of the copy the last splice made
};
