#pragma once
// Starting the Win32 backend, for the program block. This header stays free of <windows.h>.

// Installs the Win32 backend as the layer's backend. When the system shows no windows it writes
// one line on standard error, starting with ProgramName, and returns false.
bool InstallWin32Backend(const char* ProgramName);

// Lets go of the backend's windows at the end of the program, once the forms are gone.
void ShutdownWin32Backend();
