#include "platform/os/ReadBoundedFile.h"

#include "platform/rtl/TScopeGuard.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileRead failed(TFileReadStatus status, int error) {
    return {.Status = status, .Reason = std::strerror(error)};
}

TFileRead unreadable(int error) {
    return failed(error == ENOENT ? TFileReadStatus::Missing : TFileReadStatus::Unreadable, error);
}

TFileRead notRegular(mode_t mode) {
    const TFileType type = S_ISDIR(mode)                    ? TFileType::Folder
                           : S_ISFIFO(mode)                 ? TFileType::Fifo
                           : S_ISCHR(mode) || S_ISBLK(mode) ? TFileType::Device
                                                            : TFileType::Socket;
    return {.Status = TFileReadStatus::NotRegular, .Type = type};
}

} // namespace

// What is no regular file is refused before it is opened (opening a device may do something),
// and opened without blocking in case it was swapped since: opening a FIFO for reading would
// otherwise wait for a writer.
TFileRead ReadBoundedFile(const String& Path, std::size_t Largest) {
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0)
        return unreadable(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
    const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno);
    const TScopeGuard closing([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0)
        return unreadable(errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(st.st_mode);
    if (static_cast<std::uint64_t>(st.st_size) > Largest)
        return {.Status = TFileReadStatus::TooLarge};
    TFileRead result;
    result.Status = TFileReadStatus::Read;
    result.OthersFile = st.st_uid != ::geteuid();
    result.Bytes.reserve(static_cast<std::size_t>(st.st_size));
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(TFileReadStatus::Unreadable, errno);
        if (n == 0)
            return result;
        // The file may have grown since fstat.
        if (result.Bytes.size() + static_cast<std::size_t>(n) > Largest)
            return {.Status = TFileReadStatus::TooLarge};
        result.Bytes.append(block, static_cast<std::size_t>(n));
    }
}
