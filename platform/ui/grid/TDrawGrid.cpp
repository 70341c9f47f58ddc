/*
 * Registers the properties and events that a layout can set on a draw grid. A default must equal
 * what a new grid starts with, because a stream leaves out a value that matches it.
 */
#include "platform/ui/grid/TDrawGrid.h"

// The grid properties a layout sets; the string grid inherits them.
WZ_REGISTER(TDrawGrid) {
    using G = TDrawGrid;
    Published.Property("ColCount", &G::ColCount, &G::SetColCount).Default(5);
    Published.Property("RowCount", &G::RowCount, &G::SetRowCount).Default(5);
    Published.Property("FixedCols", &G::FixedCols, &G::SetFixedCols).Default(1);
    Published.Property("FixedRows", &G::FixedRows, &G::SetFixedRows).Default(1);
    Published.Property("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth).Default(64);
    Published.Property("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight)
        .Default(24);
    Published.Property("DefaultDrawing", &G::DefaultDrawing, &G::SetDefaultDrawing).Default(true);
    Published.Property("GridLineWidth", &G::GridLineWidth, &G::SetGridLineWidth).Default(1);
    // The lines and range selection are on, but goEditing is not, so a press on a cell selects it
    // instead of opening the editor.
    Published.Property("Options", &G::Options, &G::SetOptions)
        .Default(
            TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect});
    Published.Property("ScrollBars", &G::ScrollBars, &G::SetScrollBars).Default(ssBoth);
    Published.Property("BorderStyle", &G::BorderStyle, &G::SetBorderStyle).Default(bsSingle);
    // An event is a plain data member, so the same pointer serves for reading and for writing, and
    // none has a default.
    Published.Property("OnDrawCell", &G::OnDrawCell, &G::OnDrawCell);
    Published.Property("OnSelectCell", &G::OnSelectCell, &G::OnSelectCell);
    Published.Property("OnGetEditMask", &G::OnGetEditMask, &G::OnGetEditMask);
    Published.Property("OnGetEditText", &G::OnGetEditText, &G::OnGetEditText);
    Published.Property("OnSetEditText", &G::OnSetEditText, &G::OnSetEditText);
}
