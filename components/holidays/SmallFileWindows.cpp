#include "components/holidays/SmallFile.h"

#include "components/holidays/EDayFileError.h"
#include "platform/os/WideText.h"
#include "platform/os/WindowsError.h"

#include <windows.h>

namespace {

[[noreturn]] void cannotRead(DWORD error) {
    const String reason = WindowsErrorText(error);
    throw EDayFileError(0, "cannot read it: " + reason, "読めません（" + reason + "）");
}

[[noreturn]] void tooLarge(std::size_t limit) {
    const String size = IntToStr(static_cast<long long>(limit / 1024)) + " KiB";
    throw EDayFileError(0, "it is larger than " + size, size + " より大きいファイルです");
}

// The handle is closed however the read ends.
class THandle {
public:
    explicit THandle(HANDLE Handle) : FHandle(Handle) {}
    ~THandle() {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;
    HANDLE Get() const { return FHandle; }

private:
    HANDLE FHandle;
};

// Joins the two 32-bit halves; the high one is widened before the shift, which would otherwise
// push its bits out.
std::int64_t ticksOf(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

} // namespace

// Empty only when the file or its folder does not exist; any other failure gives an all-zero
// stamp, so the file counts as present.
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
    const std::int64_t size =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) |
                                  data.nFileSizeLow);
    // Ticks of 15000000 give 1 second and 500000000 ns. The two identity fields stay 0 here, so
    // only size and write time tell versions apart.
    return TFileStamp{0, 0, size, ticks / 10000000, (ticks % 10000000) * 100};
}

String ReadSmallFile(const String& Path, std::size_t Limit) {
    // Sharing everything lets other programs write, rename or delete the file while it is open
    // here.
    const THandle file(CreateFileW(WideText(Path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        // A folder cannot be opened as a file: it is no regular file either.
        if (GetFileAttributesW(WideText(Path).c_str()) & FILE_ATTRIBUTE_DIRECTORY &&
            GetLastError() == ERROR_ACCESS_DENIED)
            throw EDayFileError(0, "it is not a regular file", "通常のファイルではありません");
        cannotRead(GetLastError());
    }
    // Pipes and consoles can be opened by name too, and are refused here before a read could wait
    // on them.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK)
        throw EDayFileError(0, "it is not a regular file", "通常のファイルではありません");
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size))
        cannotRead(GetLastError());
    if (static_cast<std::uint64_t>(size.QuadPart) > Limit)
        tooLarge(Limit);
    String bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char block[16384];
    // The append is the loop's step, so a block joins the bytes only after the end and limit tests
    // below have passed.
    for (DWORD n = 0;; bytes.append(block, n)) {
        if (!ReadFile(file.Get(), block, sizeof block, &n, nullptr))
            cannotRead(GetLastError());
        if (n == 0)
            return bytes;
        // The file may have grown since its size was read.
        if (bytes.size() + n > Limit)
            tooLarge(Limit);
    }
}
