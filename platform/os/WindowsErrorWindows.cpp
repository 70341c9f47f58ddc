/*
 * Asks the system for the message, trims its end and falls back to the number when no text is
 * left.
 */
#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"

#include <windows.h>

String WindowsErrorText(unsigned long Code) {
    LPWSTR text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, Code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    String result = length > 0 ? NarrowText(std::wstring_view(text, length)) : String();
    // FormatMessageW allocated the buffer with LocalAlloc; on failure text is still null, which
    // LocalFree accepts.
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r' ||
                               result.back() == ' ' || result.back() == '.'))
        result.pop_back();
    return result.empty() ? "error " + IntToStr(static_cast<long long>(Code)) : result;
}
