#pragma once
// The system's own words for a Windows error code (GetLastError), in UTF-8 without the line end
// the system adds: what strerror is on POSIX. Built on Windows only.

#include "platform/rtl/String.h"

String WindowsErrorText(unsigned long Code);
