/*
 * Hands opening and closing of the window system to Qt.
 */
#include "platform/backend/Platform.h"

#include "platform/backend/qt/QtBackend.h"

bool OpenWindowSystem(const char* ProgramName) {
    return InstallQtBackend(ProgramName);
}

void CloseWindowSystem() {
    ShutdownQtBackend();
}
