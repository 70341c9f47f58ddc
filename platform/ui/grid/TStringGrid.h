#pragma once
// A grid that holds a string per cell, draws it, and edits it in place; its columns and rows
// read as lists of strings (TStringGridStrings).

#include "platform/core/TStrings.h"
#include "platform/ui/grid/TDrawGrid.h"

#include <map>
#include <memory>
#include <utility>

class TStringGrid;

// One column or one row of a string grid as a list of strings: as many strings as the line has
// cells, each read from and written to its cell. A line keeps its number of cells: Insert and
// Delete raise EInvalidGridOperation, Add fills the first empty cell (-1 when none is), Clear
// empties every cell, and Assign writes the source's strings into the first cells.
class TStringGridStrings : public TStrings {
    WZ_CLASS(TStringGridStrings, TStrings)

public:
    TStringGridStrings(TStringGrid* Grid, bool IsColumn, int Index);

    int Count() const override;
    String Get(int Index) const override;
    void Put(int Index, const String& S) override;
    int Add(const String& S) override;
    void Insert(int Index, const String& S) override;
    void Delete(int Index) override;
    void Clear() override;
    void Assign(const TPersistent* Source) override;

private:
    void CheckIndex(int Index) const;
    int ColOf(int Index) const { return FIsColumn ? FIndex : Index; }
    int RowOf(int Index) const { return FIsColumn ? Index : FIndex; }

    TStringGrid* FGrid;
    bool FIsColumn;
    int FIndex;
};

class TStringGrid : public TDrawGrid {
    WZ_CLASS(TStringGrid, TDrawGrid)

public:
    explicit TStringGrid(TComponent* AOwner);
    ~TStringGrid() override;

    // Empty outside the grid; setting outside raises EInvalidGridOperation.
    String Cells(int ACol, int ARow) const;
    // Shows the new text in the editor when the cell is being edited.
    void SetCells(int ACol, int ARow, const String& Value);
    // The cells of a column (from the top) or of a row (from the left), as strings that the
    // grid keeps; an index outside the grid raises EInvalidGridOperation. Setting one assigns
    // the strings to its first cells.
    TStrings* Cols(int Index) const;
    TStrings* Rows(int Index) const;
    void SetRows(int Index, const TStrings* Value) { Rows(Index)->Assign(Value); }

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    String GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const String& Value) override;
    void SizeChanged(int OldColCount, int OldRowCount) override;

private:
    TStrings* Line(bool IsColumn, int Index) const;

    std::map<std::pair<int, int>, String> FCells;
    // The column (true) and row (false) views handed out, made on first use.
    mutable std::map<std::pair<bool, int>, std::unique_ptr<TStringGridStrings>> FLines;
    int FEditUpdate = 0;
};
