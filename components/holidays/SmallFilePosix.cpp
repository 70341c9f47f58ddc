#include "components/holidays/SmallFile.h"

#include "components/holidays/EDayFileError.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotRead(int error) {
    const String reason = std::strerror(error);
    throw EDayFileError(0, "cannot read it: " + reason, "読めません（" + reason + "）");
}

// The descriptor is closed however the read ends.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int Fd) : FFd(Fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Fd() const { return FFd; }

private:
    int FFd;
};

[[noreturn]] void tooLarge(std::size_t limit) {
    const String size = IntToStr(static_cast<long long>(limit / 1024)) + " KiB";
    throw EDayFileError(0, "it is larger than " + size, size + " より大きいファイルです");
}

} // namespace

// Empty only when the path does not exist. Any other failure gives an all-zero stamp, so that the
// file still counts as present and reading it can report the reason.
std::optional<TFileStamp> FileStampOf(const String& Path) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt
                                                   : std::optional<TFileStamp>(TFileStamp{});
    return TFileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::int64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

String ReadSmallFile(const String& Path, std::size_t Limit) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const TFileDescriptor file(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Fd() < 0)
        cannotRead(errno);
    struct stat st {};
    if (::fstat(file.Fd(), &st) != 0)
        cannotRead(errno);
    if (!S_ISREG(st.st_mode))
        throw EDayFileError(0, "it is not a regular file", "通常のファイルではありません");
    // Tested before the reserve below, so that a huge file claims no memory.
    if (static_cast<std::uint64_t>(st.st_size) > Limit)
        tooLarge(Limit);
    String bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char block[16384];
    for (;;) {
        const ssize_t n = ::read(file.Fd(), block, sizeof block);
        // A signal interrupted the read before any byte came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotRead(errno);
        // A read of 0 bytes is the end of the file, and the one way out of the loop without an
        // exception.
        if (n == 0)
            return bytes;
        // The file may have grown since fstat.
        if (bytes.size() + static_cast<std::size_t>(n) > Limit)
            tooLarge(Limit);
        bytes.append(block, static_cast<std::size_t>(n));
    }
}
