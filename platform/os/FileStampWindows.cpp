/*
 * Makes the stamp from the file's attributes without opening it; Device and Inode stay 0, so only
 * size and write time tell versions apart.
 */
#include "platform/os/FileStamp.h"

#include "platform/os/WideText.h"

#include <windows.h>

namespace {

// The high half is widened first, as shifting 32 bits by 32 is undefined.
std::int64_t ticksOf(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

} // namespace

std::optional<TFileStamp> FileStampOf(const String& Path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WideText(Path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? std::nullopt
                   : std::optional<TFileStamp>(TFileStamp{});
    }
    // A FILETIME counts 100 ns: seconds and nanoseconds as on POSIX.
    const std::int64_t ticks = ticksOf(data.ftLastWriteTime);
    const std::int64_t size = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    // A second is 10,000,000 ticks: 12,345,678 ticks give 1 s and 2,345,678 * 100 = 234,567,800
    // ns.
    return TFileStamp{0, 0, size, ticks / 10000000, (ticks % 10000000) * 100};
}
