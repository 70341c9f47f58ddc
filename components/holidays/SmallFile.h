#pragma once
// A small file of settings (the holiday list, the days off), read whole through
// ReadBoundedFile: only a regular file, never waited on, and no more than a limit, so that a
// file far larger than any such list is refused instead of filling the memory.

#include "platform/rtl/String.h"

#include <cstddef>

// The file's bytes. Raises EDayFileError (line 0) when it is missing, cannot be read, is no
// regular file, or is larger than Limit bytes.
String ReadSmallFile(const String& Path, std::size_t Limit);
