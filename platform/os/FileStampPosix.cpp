/*
 * Fills the stamp from a single stat call, so its fields describe the same file.
 */
#include "platform/os/FileStamp.h"

#include <cerrno>

#include <sys/stat.h>

std::optional<TFileStamp> FileStampOf(const String& Path) {
    struct stat st {};
    // ENOTDIR counts as absent too: a file stands where the path needs a folder.
    if (::stat(Path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? std::nullopt
                                                   : std::optional<TFileStamp>(TFileStamp{});
    return TFileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::int64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}
