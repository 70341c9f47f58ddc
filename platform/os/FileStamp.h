#pragma once
// What tells one version of a file from the next, for a cheap check whether to read it again:
// FileStampPosix.cpp (device, inode, size, modification time to the nanosecond) and
// FileStampWindows.cpp (size and the last write time, to 100 ns).

#include "platform/rtl/String.h"

#include <cstdint>
#include <optional>

struct TFileStamp {
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = 0, ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file at Path (a link followed); nothing when there is nothing there, and an
// empty stamp when the name cannot be looked up.
std::optional<TFileStamp> FileStampOf(const String& Path);
