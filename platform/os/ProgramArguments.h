#pragma once
// The program's arguments after its name, in UTF-8. POSIX passes them as main's argv
// (ProgramArgumentsPosix.cpp); on Windows argv is in the ANSI code page, which loses what that
// cannot spell (a Japanese file name on a Western system), so the arguments are read from the
// UTF-16 command line instead and main's are not used (ProgramArgumentsWindows.cpp).

#include "platform/rtl/String.h"

#include <vector>

std::vector<String> ProgramArguments(int argc, char** argv);
