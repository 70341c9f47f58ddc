#pragma once
// TDrawGrid: a grid whose cells its owner paints (OnDrawCell). TStringGrid: a grid that holds a
// string per cell, draws it, and edits it in place.

#include "platform/ui/grid/TCustomGrid.h"

#include <map>
#include <utility>

class TDrawGrid : public TCustomGrid {
    WZ_CLASS(TDrawGrid, TCustomGrid)

public:
    explicit TDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}
};

class TStringGrid : public TDrawGrid {
    WZ_CLASS(TStringGrid, TDrawGrid)

public:
    explicit TStringGrid(TComponent* AOwner);

    // Empty outside the grid; setting outside raises EInvalidGridOperation.
    String Cells(int ACol, int ARow) const;
    // Shows the new text in the editor when the cell is being edited.
    void SetCells(int ACol, int ARow, const String& Value);

protected:
    void DrawCell(int ACol, int ARow, const TRect& ARect, TGridDrawState AState) override;
    String GetEditText(int ACol, int ARow) override;
    void SetEditText(int ACol, int ARow, const String& Value) override;
    void SizeChanged(int OldColCount, int OldRowCount) override;

private:
    std::map<std::pair<int, int>, String> FCells;
    int FEditUpdate = 0;
};
