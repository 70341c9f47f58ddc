#pragma once
// The window system a program runs on, chosen here so that programs include no backend header:
// the Qt backend on a desktop.

// Opens the window system and installs its backend. When no display can be opened it writes
// one line on standard error, starting with ProgramName, and returns false.
bool OpenWindowSystem(const char* ProgramName);

// Lets go of the window system at the end of the program, once the forms are gone.
void CloseWindowSystem();
