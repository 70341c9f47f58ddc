/*
 * Keeps the grid's texts in a map from column and row to string, where an empty cell has no entry.
 * The column and row views hold no text of their own: they turn an index into a cell and go
 * through Cells and SetCells. Editing reads through GetEditText and writes through SetEditText,
 * with FEditUpdate keeping the editor's own change from reloading the editor. SizeChanged drops
 * the entries that a smaller grid leaves outside.
 */
#include "platform/ui/grid/TStringGrid.h"

#include "platform/core/Exceptions.h"
#include "platform/rtl/TScopeGuard.h"
#include "platform/ui/grid/TInplaceEdit.h"

#include <algorithm>

// ---- TStringGridStrings ----------------------------------------------------------------

TStringGridStrings::TStringGridStrings(TStringGrid* Grid, bool IsColumn, int Index)
    : FGrid(Grid), FIsColumn(IsColumn), FIndex(Index) {}

int TStringGridStrings::Count() const {
    return FIsColumn ? FGrid->RowCount() : FGrid->ColCount();
}

void TStringGridStrings::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
}

String TStringGridStrings::Get(int Index) const {
    CheckIndex(Index);
    // In the view of column 2, index 5 is cell (2, 5); in the view of row 2 it is cell (5, 2).
    return FGrid->Cells(ColOf(Index), RowOf(Index));
}

void TStringGridStrings::Put(int Index, const String& S) {
    CheckIndex(Index);
    FGrid->SetCells(ColOf(Index), RowOf(Index), S);
}

int TStringGridStrings::Add(const String& S) {
    // The first gap is filled, not the place after the last text: with texts in cells 0 and 2, the
    // next string goes to cell 1.
    for (int i = 0; i < Count(); ++i) {
        if (Get(i).empty()) {
            // An empty string would leave the cell free for the next Add.
            Put(i, S.empty() ? String(" ") : S);
            return i;
        }
    }
    return -1;
}

void TStringGridStrings::Insert(int, const String&) {
    throw EInvalidGridOperation("Cannot insert or delete rows from grid");
}

void TStringGridStrings::Delete(int) {
    throw EInvalidGridOperation("Cannot insert or delete rows from grid");
}

void TStringGridStrings::Clear() {
    for (int i = 0; i < Count(); ++i)
        Put(i, String());
}

void TStringGridStrings::Assign(const TPersistent* Source) {
    const auto* source = dynamic_cast<const TStrings*>(Source);
    if (!source) {
        TStrings::Assign(Source);
        return;
    }
    if (source == this)
        return;
    // Strings beyond the line are dropped, and cells beyond the source keep their text: 3 strings
    // assigned to 5 cells leave the last two as they were.
    const int count = std::min(source->Count(), Count());
    for (int i = 0; i < count; ++i)
        Put(i, source->Get(i));
}

WZ_REGISTER(TStringGridStrings) {}

// ---- TStringGrid -----------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TDrawGrid(AOwner) {}

TStringGrid::~TStringGrid() = default;

TStrings* TStringGrid::Line(bool IsColumn, int Index) const {
    if (Index < 0 || Index >= (IsColumn ? ColCount() : RowCount()))
        throw EInvalidGridOperation("Grid index out of range");
    // The kind is part of the key, so column 3 and row 3 have separate views. The grid owns the
    // view and answers the same pointer each time, so callers must not delete it.
    std::unique_ptr<TStringGridStrings>& line = FLines[{IsColumn, Index}];
    if (!line)
        line =
            std::make_unique<TStringGridStrings>(const_cast<TStringGrid*>(this), IsColumn, Index);
    return line.get();
}

TStrings* TStringGrid::Cols(int Index) const {
    return Line(true, Index);
}

TStrings* TStringGrid::Rows(int Index) const {
    return Line(false, Index);
}

String TStringGrid::Cells(int ACol, int ARow) const {
    // A lookup by find leaves the map as it is, where the index operator would add an entry for
    // each empty cell read.
    const auto found = FCells.find({ACol, ARow});
    return found == FCells.end() ? String() : found->second;
}

void TStringGrid::SetCells(int ACol, int ARow, const String& Value) {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        throw EInvalidGridOperation("Grid index out of range");
    if (Value.empty())
        FCells.erase({ACol, ARow});
    else
        FCells[{ACol, ARow}] = Value;
    InvalidateCell(ACol, ARow);
    // A program's change of the edited cell shows in the editor.
    TInplaceEdit* editor = InplaceEditor();
    // A nonzero FEditUpdate means that the text came from the editor, which already shows it;
    // reloading then would disturb the typing.
    if (FEditUpdate == 0 && editor && editor->Visible() && ACol == Col() && ARow == Row() &&
        EditorMode())
        InvalidateEditor();
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) {
    if (DefaultDrawing()) {
        const String text = Cells(ACol, ARow);
        if (!text.empty()) {
            // The clear brush leaves the cell's background visible behind the text; the solid one
            // is put back for later drawing on the same canvas.
            Canvas()->Brush()->SetStyle(bsClear);
            Canvas()->TextRect(ARect, ARect.Left + 2, ARect.Top + 2, text);
            Canvas()->Brush()->SetStyle(bsSolid);
        }
    }
    TDrawGrid::DrawCell(ACol, ARow, ARect, AState);
}

String TStringGrid::GetEditText(int ACol, int ARow) {
    String result = Cells(ACol, ARow);
    Raise(OnGetEditText, this, ACol, ARow, result);
    return result;
}

void TStringGrid::SetEditText(int ACol, int ARow, const String& Value) {
    {
        // The guard lowers the count even when SetCells throws. The block ends before the
        // inherited call, so a change made to the cell during that call does reload the editor.
        ++FEditUpdate;
        const TScopeGuard updated([&] { --FEditUpdate; });
        if (Value != Cells(ACol, ARow))
            SetCells(ACol, ARow, Value);
    }
    TDrawGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::SizeChanged(int OldColCount, int OldRowCount) {
    // Erasing invalidates the iterator, so the loop goes on from the one that erase returns. The
    // texts are gone for good: a grid made larger again has empty cells there.
    for (auto it = FCells.begin(); it != FCells.end();) {
        if (it->first.first >= ColCount() || it->first.second >= RowCount())
            it = FCells.erase(it);
        else
            ++it;
    }
    TDrawGrid::SizeChanged(OldColCount, OldRowCount);
}

WZ_REGISTER(TStringGrid) {}
