#pragma once
// Starting the Qt backend, for the program block. This header stays free of Qt: only
// platform/backend/qt includes Qt headers.

// Opens the window system through Qt (unless QT_QPA_PLATFORM names a platform: Qt's Wayland
// platform where it is installed and a compositor serves WAYLAND_DISPLAY, else xcb)
// and installs the Qt backend as the layer's backend. When no display can be opened it writes
// one line on standard error, starting with ProgramName, and returns false; the backend then
// stays uninstalled. The program's command line is not handed to Qt. ProgramName is also the
// window class of the program's windows and the name of its desktop entry.
bool InstallQtBackend(const char* ProgramName);

// Closes the Qt backend's windows and lets go of Qt, for the end of the program, once the forms
// are gone; the backend then answers as a window system without windows. Runs by itself at exit
// when the program does not call it, but Qt may have lost parts of itself by then.
void ShutdownQtBackend();
