// Uses the installed layer with the Qt backend as an outside program would: opens the window
// system, puts a drop-down grid on a form, changes a panel into another class, paints once.

#include "components/wzChgCompo.h"
#include "components/wzDropStringGrid.h"
#include "platform/backend/Platform.h"
#include "platform/ui/controls/TPanel.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"

#include <cstdio>

int main() {
    if (!OpenWindowSystem("qt-consumer"))
        return 1;
    Application->Initialize();
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 300, 200);
    auto* grid = new TwzDropStringGrid(form);
    grid->SetParent(form);
    grid->SetCells(1, 1, "2021年01月01日");
    auto* panel = new TPanel(form);
    panel->SetName("Panel1");
    panel->SetParent(form);
    TComponent* changed = ChangeComponent(panel, TPanel::StaticClass());
    form->Show();
    Application->ProcessMessages();
    std::printf("grid %s; changed %s\n", grid->Cells(1, 1).c_str(),
                changed ? changed->Name().c_str() : "(none)");
    TApplicationRef::Destroy();
    CloseWindowSystem();
    return 0;
}
