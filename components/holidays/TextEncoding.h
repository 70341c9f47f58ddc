#pragma once
// Text in UTF-8, the program's own, and in Shift_JIS as Windows writes it (code page 932, the
// encoding of Japanese spreadsheets and of the government's holiday list), converted by the C
// library's iconv on POSIX (TextEncodingIconv.cpp) and by the system's code page 932 on Windows
// (TextEncodingWindows.cpp).

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

#include <cstddef>
#include <string_view>

enum class TTextEncoding { Utf8, ShiftJis };

// A text that does not convert: Offset is the byte where it stops.
class ETextEncodingError : public Exception {
public:
    ETextEncodingError(String Message, std::size_t Offset)
        : Exception(std::move(Message)), FOffset(Offset) {}
    std::size_t Offset() const { return FOffset; }

private:
    std::size_t FOffset;
};

// The length of the text's longest prefix of well-formed UTF-8 sequences: the whole text's when
// it is UTF-8.
std::size_t Utf8PrefixLength(std::string_view Text);
// Raise ETextEncodingError for a byte sequence, or a character, the other side does not have.
String ShiftJisToUtf8(std::string_view Text);
String Utf8ToShiftJis(std::string_view Text);
