#pragma once
// The hint of the cell under the pointer, for a grid that owns one: it waits for the hint
// delay on a cell that has a hint, stays while the pointer moves within that cell, and goes
// when the pointer leaves the cell or the grid, at a press (until the pointer reaches another
// cell), and when the grid hides.

#include "platform/rtl/String.h"
#include "platform/ui/base/Geometry.h"
#include "platform/ui/grid/TGridCoord.h"

class TMessageHint;
class TWinControl;

class TGridCellHints {
public:
    explicit TGridCellHints(TWinControl& Grid) : FGrid(Grid) {}
    TGridCellHints(const TGridCellHints&) = delete;
    TGridCellHints& operator=(const TGridCellHints&) = delete;

    // The pointer is at Pointer (the grid's client coordinates) over Cell, {-1, -1} for none.
    // HintOf(Cell) gives the text of a cell the pointer has just reached, empty for no hint.
    template <class THintOf>
    void Track(const TGridCoord& Cell, const TPoint& Pointer, THintOf&& HintOf) {
        if (Cell == FCell)
            return;
        Cancel();
        FCell = Cell;
        if (Cell.X >= 0)
            ShowAfterPause(HintOf(Cell), Pointer);
    }
    // A press on Cell: the hint goes and comes back only on another cell.
    void Pressed(const TGridCoord& Cell);
    // The hint goes, and the next cell the pointer reaches shows its own.
    void Cancel();
    // The window the hints show in; nullptr before the first hint.
    TMessageHint* Window() const { return FWindow; }
    // The grid is being destroyed: the window is its owned component and goes with it.
    void Release() { FWindow = nullptr; }

private:
    void ShowAfterPause(const String& Hint, const TPoint& Pointer);

    TWinControl& FGrid;
    TMessageHint* FWindow = nullptr;
    TGridCoord FCell{-1, -1};
};
