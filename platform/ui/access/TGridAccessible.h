#pragma once
// A grid: a table whose fixed rows are column headers and whose fixed columns are row headers.
// Every cell of the grid is a part, row by row (part = ARow * ColCount + ACol); the table's rows
// and columns count the cells outside the headers only. The current cell is the selected one
// and has the focus while the grid has it (the in-place editor has it while it shows).

#include "platform/ui/access/TAccessible.h"
#include "platform/ui/grid/TCustomGrid.h"

class TGridAccessible : public TAccessible {
public:
    explicit TGridAccessible(TCustomGrid& Grid) : TAccessible(Grid) {}

    TAccessibleRole Role() const override { return TAccessibleRole::Table; }
    String Name() const override { return String(); }
    int PartCount() const override;
    TAccessiblePart Part(int Index) const override;
    int FocusedPart() const override;

    int RowCount() const;
    int ColumnCount() const;
    // The part of the cell at a table row and column; -1 outside the table.
    int CellPart(int Row, int Column) const;
    // The header cell over a column, beside a row; -1 without one.
    int ColumnHeaderPart(int Column) const;
    int RowHeaderPart(int Row) const;
    // The table row and column of a part; false for a header or outside the grid.
    bool CellOfPart(int Part, int& Row, int& Column) const;

protected:
    TCustomGrid& Grid() const { return static_cast<TCustomGrid&>(Control()); }
    // The text a cell shows; the base grid holds none.
    virtual String CellText(int ACol, int ARow) const;
    virtual String CellName(int ACol, int ARow) const { return CellText(ACol, ARow); }
    // What is said of a cell after its name: its hint.
    virtual String CellDescription(int ACol, int ARow) const;

private:
    int PartOf(int ACol, int ARow) const { return ARow * Grid().ColCount() + ACol; }
    TAccessibleRole CellRole(int ACol, int ARow) const;
    TAccessibleStates CellStates(int ACol, int ARow, bool Visible) const;
};
