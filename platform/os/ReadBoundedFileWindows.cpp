#include "platform/os/ReadBoundedFile.h"

#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"
#include "platform/rtl/TScopeGuard.h"

#include <cstdint>

#include <windows.h>

namespace {

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

TFileRead failed(DWORD error) {
    return {.Status = isMissing(error) ? TFileReadStatus::Missing : TFileReadStatus::Unreadable,
            .Reason = WindowsErrorText(error)};
}

} // namespace

// A folder is told by its attributes before anything is opened (CreateFileW would only say
// that access is denied); what opens but is no file on a disk (a console, a pipe) is refused
// before it is read.
TFileRead ReadBoundedFile(const String& Path, std::size_t Largest) {
    const std::wstring path = WideText(Path);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES && isMissing(GetLastError()))
        return failed(GetLastError());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {.Status = TFileReadStatus::NotRegular, .Type = TFileType::Folder};
    // Shared for deleting too, so that a save beside a reader can still replace the file.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return failed(GetLastError());
    const TScopeGuard closing([file] { CloseHandle(file); });
    if (GetFileType(file) != FILE_TYPE_DISK)
        return {.Status = TFileReadStatus::NotRegular, .Type = TFileType::Device};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size))
        return failed(GetLastError());
    if (static_cast<std::uint64_t>(size.QuadPart) > Largest)
        return {.Status = TFileReadStatus::TooLarge};
    TFileRead result;
    result.Status = TFileReadStatus::Read;
    result.Bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char block[65536];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, block, sizeof block, &n, nullptr))
            return failed(GetLastError());
        if (n == 0)
            return result;
        // The file may have grown since its size was read.
        if (result.Bytes.size() + n > Largest)
            return {.Status = TFileReadStatus::TooLarge};
        result.Bytes.append(block, n);
    }
}
