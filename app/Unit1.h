#pragma once
// The main form: an empty strip at the top of the window (Panel1) and the grid filling the rest,
// laid out by Unit1.dfm; FormCreate puts the program's own grid in place of the layout's one.

#include "components/wzDropStringGrid.h"
#include "platform/ui/TForm.h"
#include "platform/ui/TPanel.h"

// The main form's working grid.
class TwzMyDropStringGrid : public TwzDropStringGrid {
    WZ_CLASS(TwzMyDropStringGrid, TwzDropStringGrid)

public:
    explicit TwzMyDropStringGrid(TComponent* AOwner) : TwzDropStringGrid(AOwner) {}
};

class TForm1 : public TForm {
    WZ_CLASS(TForm1, TForm)

public:
    explicit TForm1(TComponent* AOwner);

    // Bound by name to the layout's components.
    TPanel* Panel1 = nullptr;
    // After FormCreate, the replacement grid, as wzDropGrid1.
    TStringGrid* StringGrid1 = nullptr;

    // The layout's OnCreate: runs once, after the whole layout has been read.
    void FormCreate(TObject* Sender);

    TwzMyDropStringGrid* DropGrid() const { return wzDropGrid1; }

private:
    TwzMyDropStringGrid* wzDropGrid1 = nullptr;
};

extern TForm1* Form1;
