#pragma once
// The standard streams as the programs use them: bytes as written, UTF-8 text.
// POSIX has nothing to set (ConsolePosix.cpp). On Windows (ConsoleWindows.cpp) the C library
// would add a CR before every LF, and the console would show UTF-8 in the ANSI code page.

// Standard input, output and error in binary mode, so that a listing is the same bytes on
// every system, and a console showing UTF-8 (code page 65001; the one before is set back at
// exit).
void PrepareStandardStreams();

// For a program without a console of its own (a Windows GUI program started from a console):
// standard output and error that go nowhere are sent to the console of the program that
// started it. A stream redirected to a file or a pipe stays where it goes.
void UseParentConsole();
