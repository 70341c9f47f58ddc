/*
 * Translates between three ways to address a cell: grid column and row, table row and column
 * without the headers, and the part index. Part builds the full description of a cell from its
 * index, and the header functions lead from a table position to the part that labels it. All of
 * them rest on PartOf, so its row-by-row order and the divisions by ColCount must change together.
 */
#include "platform/ui/access/TGridAccessible.h"

#include "platform/ui/grid/TStringGrid.h"

int TGridAccessible::PartCount() const {
    return Grid().ColCount() * Grid().RowCount();
}

int TGridAccessible::RowCount() const {
    return Grid().RowCount() - Grid().FixedRows();
}

int TGridAccessible::ColumnCount() const {
    return Grid().ColCount() - Grid().FixedCols();
}

int TGridAccessible::CellPart(int Row, int Column) const {
    if (Row < 0 || Row >= RowCount() || Column < 0 || Column >= ColumnCount())
        return -1;
    // With 4 columns and 3 rows, one of each fixed, table cell (1, 2) is grid column 3, row 2:
    // part 2 * 4 + 3 = 11.
    return PartOf(Grid().FixedCols() + Column, Grid().FixedRows() + Row);
}

int TGridAccessible::ColumnHeaderPart(int Column) const {
    if (Grid().FixedRows() == 0 || Column < 0 || Column >= ColumnCount())
        return -1;
    // Of several fixed rows, the last one, next to the cells, counts as the header.
    return PartOf(Grid().FixedCols() + Column, Grid().FixedRows() - 1);
}

int TGridAccessible::RowHeaderPart(int Row) const {
    if (Grid().FixedCols() == 0 || Row < 0 || Row >= RowCount())
        return -1;
    return PartOf(Grid().FixedCols() - 1, Grid().FixedRows() + Row);
}

bool TGridAccessible::CellOfPart(int Part, int& Row, int& Column) const {
    if (Part < 0 || Part >= PartCount())
        return false;
    // Undoes CellPart: 11 / 4 - 1 = 1 and 11 % 4 - 1 = 2. For a header a result is negative and
    // the function returns false, though both outputs are written. A grid without columns has no
    // parts and never gets to the division.
    Row = Part / Grid().ColCount() - Grid().FixedRows();
    Column = Part % Grid().ColCount() - Grid().FixedCols();
    return Row >= 0 && Column >= 0;
}

int TGridAccessible::FocusedPart() const {
    if (!Grid().Focused())
        return -1;
    return PartOf(Grid().Col(), Grid().Row());
}

String TGridAccessible::CellText(int ACol, int ARow) const {
    if (auto* strings = dynamic_cast<const TStringGrid*>(&Grid()))
        return strings->Cells(ACol, ARow);
    return String();
}

String TGridAccessible::CellDescription(int ACol, int ARow) const {
    return Grid().CellHint(ACol, ARow);
}

TAccessibleRole TGridAccessible::CellRole(int ACol, int ARow) const {
    if (ARow < Grid().FixedRows())
        return TAccessibleRole::ColumnHeader;
    if (ACol < Grid().FixedCols())
        return TAccessibleRole::RowHeader;
    return TAccessibleRole::Cell;
}

TAccessibleStates TGridAccessible::CellStates(int ACol, int ARow, bool Visible) const {
    TAccessibleStates states;
    states.Invisible = !Visible || !Grid().IsVisibleOnScreen();
    states.Disabled = !Grid().Enabled();
    if (CellRole(ACol, ARow) != TAccessibleRole::Cell)
        return states;
    const TGridRect selection = Grid().Selection();
    states.Focusable = true;
    states.Selectable = true;
    states.Selected = ACol >= selection.Left && ACol <= selection.Right && ARow >= selection.Top &&
                      ARow <= selection.Bottom;
    // An unfocused grid gives -1 here, which no cell's index equals.
    states.Focused = FocusedPart() == PartOf(ACol, ARow);
    return states;
}

TAccessiblePart TGridAccessible::Part(int Index) const {
    if (Index < 0 || Index >= PartCount())
        return TAccessiblePart();
    const int col = Index % Grid().ColCount();
    const int row = Index / Grid().ColCount();
    const TRect cell = Grid().CellRect(col, row);
    TAccessiblePart part;
    part.Role = CellRole(col, row);
    part.Name = CellName(col, row);
    part.Description = CellDescription(col, row);
    // An empty cell rectangle is taken as a cell out of view.
    part.States = CellStates(col, row, !IsRectEmpty(cell));
    part.Bounds = ClientToScreen(cell);
    return part;
}
