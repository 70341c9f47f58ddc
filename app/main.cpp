// The program block: start the platform, create the main form, run the message loop.

#include "app/Unit1.h"
#include "platform/Platform.h"
#include "platform/ui/TApplication.h"

int main() {
    // Platform start-up: the window system the forms show on. Without a display there is
    // nothing to show; the backend has said why, in one line.
    if (!OpenWindowSystem("wz-date-entry"))
        return 1;

    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    Application->CreateForm(Form1);
    Application->Run();

    // Program end: the application object goes, and with it the main form and all it owns;
    // then the window system, while Qt is still whole.
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return 0;
}
