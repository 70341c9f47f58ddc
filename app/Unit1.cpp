#include "app/Unit1.h"

#include "components/wzChgCompo.h"
#include "platform/core/ComponentStreaming.h"

#include <string_view>

// Unit1.dfm, built into the program (see EmbedLayout.cmake).
extern const std::string_view Unit1Layout;

TForm1* Form1 = nullptr;

WZ_REGISTER(TwzMyDropStringGrid) {}

WZ_REGISTER(TForm1) {
    Published.Field("Panel1", &TForm1::Panel1);
    Published.Field("StringGrid1", &TForm1::StringGrid1);
    Published.Method("FormCreate", &TForm1::FormCreate);
}

// The layout goes with the class, as a resource linked into the program does.
[[maybe_unused]] static const bool layoutRegistered =
    (RegisterComponentResource(TForm1::StaticClass(), Unit1Layout), true);

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {}

void TForm1::FormCreate(TObject*) {
    // FIXME: the popup calendar (created before the grid) and the grid's date-column handlers
    // (attached after it) join here with the date columns.

    // The program's grid in place of the layout's, keeping its place, font and tab order.
    wzDropGrid1 = ChangeComponent<TwzMyDropStringGrid>(StringGrid1);
    wzDropGrid1->SetOptions(wzDropGrid1->Options() + TGridOptions{goEditing});
    wzDropGrid1->SetDefaultDrawing(true);
    wzDropGrid1->SetDefaultColWidth(130);
    wzDropGrid1->SetDefaultRowHeight(24); // also row 1, 25 high in the layout
    wzDropGrid1->SetColWidths(0, 10);
    wzDropGrid1->SetFixedCols(1);
    wzDropGrid1->SetFixedRows(1);
    wzDropGrid1->SetColCount(3);
    wzDropGrid1->SetRowCount(4);
    wzDropGrid1->SetCells(1, 0, "開始年月日");
    wzDropGrid1->SetCells(2, 0, "終了年月日");
    wzDropGrid1->SetInplaceButtonWidth(18);
    wzDropGrid1->SetDropListRowCount(10);
    wzDropGrid1->SetDropListItemHeight(17);
    wzDropGrid1->SetDropListColor(clWindow);
}
