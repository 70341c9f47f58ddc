#pragma once
// A small file read whole and with care, by a UTF-8 name: only a regular file (a link is
// followed), looked at before it is opened and opened so that a FIFO or a device cannot hold
// the program up, and no more than a limit, so that a file far larger than any the caller
// expects is refused instead of filling the memory. ReadBoundedFilePosix.cpp and
// ReadBoundedFileWindows.cpp. What went wrong is returned, not thrown: each caller words it
// in its own messages.

#include "platform/rtl/String.h"

#include <cstddef>

enum class TFileReadStatus { Read, Missing, NotRegular, TooLarge, Unreadable };

// What a name that is no regular file is instead. Windows tells a folder from any other handle
// that is no file on a disk, which it counts as a device.
enum class TFileType { Folder, Fifo, Device, Socket };

struct TFileRead {
    TFileReadStatus Status = TFileReadStatus::Unreadable;
    String Bytes{};                     // Read: the whole file
    TFileType Type = TFileType::Folder; // NotRegular: what is there instead
    String Reason{}; // Missing, Unreadable: the system's words (strerror, FormatMessage)
    // Read: the file belongs to a user other than the effective one (POSIX; on Windows the
    // folder's permissions say whose a file is, and this stays false).
    bool OthersFile = false;
};

// Missing: nothing has that name (POSIX: ENOENT, while a file where the path wants a folder
// is Unreadable; Windows: no such file or path). TooLarge: more than Largest bytes, also when
// the file grows while it is read.
TFileRead ReadBoundedFile(const String& Path, std::size_t Largest);
