#pragma once
// A C stream on a file named in UTF-8: fopen on POSIX (OpenFilePosix.cpp), _wfopen on Windows
// (OpenFileWindows.cpp), whose fopen reads the name in the ANSI code page.

#include "platform/rtl/String.h"

#include <cstdio>

// nullptr with errno set when the file cannot be opened. Mode is fopen's ("rb", "wb").
std::FILE* OpenFile(const String& Path, const char* Mode);
