// A small program for the grid's end-to-end test: a form "GridProbe" whose client area is a
// 4 x 4 string grid with goEditing, columns of 64 and rows of 24 pixels, no border. Column 1
// edits plain text; column 2 (44 pixels) has a pick list, column 3 (124 pixels, to hold a date)
// a date mask and an ellipsis button.

#include "platform/backend/qt/QtBackend.h"
#include "platform/ui/forms/TApplication.h"
#include "platform/ui/forms/TForm.h"
#include "platform/ui/grid/TInplaceEditList.h"
#include "platform/ui/grid/TStringGrid.h"

class TProbeGrid : public TStringGrid {
    WZ_CLASS(TProbeGrid, TStringGrid)

public:
    explicit TProbeGrid(TComponent* AOwner) : TStringGrid(AOwner) {}

protected:
    TInplaceEdit* CreateEditor() override {
        auto* editor = new TInplaceEditList(this);
        editor->OnGetPickListItems = TOnGetPickListItems(this, &TProbeGrid::PickListItems);
        return editor;
    }
    TEditStyle GetEditStyle(int ACol, int) override {
        return ACol == 2 ? esPickList : ACol == 3 ? esEllipsis : esSimple;
    }
    String GetEditMask(int ACol, int) override {
        return ACol == 3 ? String("!0000年00月00\\日;1; ") : String();
    }

private:
    void PickListItems(int, int, TStrings* Items) {
        for (const char* item : {"apple", "banana", "cherry", "damson", "elderberry"})
            Items->Add(item);
    }
};

WZ_REGISTER(TProbeGrid) {}

class TGridProbeForm : public TForm {
    WZ_CLASS(TGridProbeForm, TForm)

public:
    explicit TGridProbeForm(TComponent* AOwner) : TForm(AOwner) {
        SetCaption("GridProbe");
        SetBorderIcons({biSystemMenu});
        SetClientWidth(300);
        SetClientHeight(150);
        SetPosition(poScreenCenter);
        Grid = new TProbeGrid(this);
        Grid->SetParent(this);
        Grid->SetBorderStyle(bsNone);
        Grid->SetAlign(alClient);
        Grid->SetColCount(4);
        Grid->SetRowCount(4);
        Grid->SetOptions(Grid->Options() + TGridOptions{goEditing});
        Grid->SetColWidths(2, 44);
        Grid->SetColWidths(3, 124);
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
