// A small program for the grid's end-to-end test: a form "GridProbe" whose client area is a
// 4 x 4 string grid with goEditing, columns of 64 and rows of 24 pixels, no border.

#include "platform/backend/qt/QtBackend.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TForm.h"
#include "platform/ui/grid/TStringGrid.h"

class TGridProbeForm : public TForm {
    WZ_CLASS(TGridProbeForm, TForm)

public:
    explicit TGridProbeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("GridProbe");
        SetBorderIcons({biSystemMenu});
        SetClientWidth(300);
        SetClientHeight(150);
        SetPosition(poScreenCenter);
        Grid = new TStringGrid(this);
        Grid->SetParent(this);
        Grid->SetBorderStyle(bsNone);
        Grid->SetAlign(alClient);
        Grid->SetColCount(4);
        Grid->SetRowCount(4);
        Grid->SetOptions(Grid->Options() + TGridOptions{goEditing});
        Grid->SetCells(1, 0, "Text");
        SetActiveControl(Grid);
    }

    TStringGrid* Grid = nullptr;
};

WZ_REGISTER(TGridProbeForm) {}

int main() {
    if (!InstallQtBackend("grid-probe"))
        return 1;
    Application->Initialize();
    Application->SetMainFormOnTaskBar(true);
    TGridProbeForm* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
    TApplicationRef::Destroy();
    return 0;
}
