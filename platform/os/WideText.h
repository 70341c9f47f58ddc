#pragma once
// The UTF-16 text of the Windows API beside the UTF-8 of the layer: wchar_t is 16 bits there.
// For the Windows implementation files and the Win32 backend.

#include "platform/rtl/String.h"

#include <string>
#include <string_view>

inline std::wstring WideText(std::string_view Text) {
    const std::u16string wide = Utf8ToUtf16(Text);
    return std::wstring(wide.begin(), wide.end());
}

inline String NarrowText(std::wstring_view Text) {
    return Utf16ToUtf8(std::u16string(Text.begin(), Text.end()));
}
