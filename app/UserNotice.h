#pragma once
// Telling the user something that went wrong outside the window's own work (a file that cannot
// be read or saved): one line on stderr, for a terminal and a log, and a message box in front
// of the main window (Application.Run shows the boxes made before it).

#include "platform/ui/forms/TForm.h"

// Line on stderr after the program's title; Message in the box.
void TellUser(TForm* MainForm, const String& Line, const String& Message);
inline void TellUser(TForm* MainForm, const String& Text) {
    TellUser(MainForm, Text, Text);
}
