#pragma once
// A small file of settings, read whole and with care: only a regular file, opened so that a
// FIFO or a device cannot hold the program up, and no more than a limit, so that a file far
// larger than any such list is refused instead of filling the memory.

#include "platform/rtl/String.h"

#include <cstdint>
#include <optional>

// What tells one version of a file from the next, for a cheap check whether to read it again.
struct TFileStamp {
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = 0, ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file at Path (a link followed); nothing when there is nothing there.
std::optional<TFileStamp> FileStampOf(const String& Path);

// The file's bytes. Raises EDayFileError (line 0) when it cannot be opened or read, is no
// regular file, or is larger than Limit bytes.
String ReadSmallFile(const String& Path, std::size_t Limit);
