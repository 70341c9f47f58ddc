/*
 * Reports a notice to stderr first, flushed at once, then builds its message box, shown here only
 * if the main form is visible.
 */
#include "app/UserNotice.h"

#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TMessageForm.h"

#include <cstdio>

void TellUser(TForm* MainForm, const String& Line, const String& Message) {
    std::fprintf(stderr, "%s: %s\n", Application->Title().c_str(), Line.c_str());
    std::fflush(stderr);
    auto* box = new TMessageForm(Application, Application->Title(), Message);
    if (MainForm->Visible())
        box->Show();
}
