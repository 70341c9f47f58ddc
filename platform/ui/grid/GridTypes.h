/*
 * Defines the plain values the grid classes pass around: sets for options and draw states, structs
 * that compare field by field.
 */
#pragma once
// Value types of a grid: its options, a cell's draw state, cell coordinates and rectangles.

#include "platform/core/Rtti.h"
#include "platform/core/TSet.h"

WZ_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
        goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
        goRowSelect, goAlwaysShowEditor, goThumbTracking)
using TGridOptions = TSet<TGridOption>;

WZ_ENUM(TGridDrawStateItem, gdSelected, gdFocused, gdFixed)
using TGridDrawState = TSet<TGridDrawStateItem>;

struct TGridCoord {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// Cell indexes with Right and Bottom included, as TCustomGrid::Selection fills them: {1, 1, 3, 2}
// covers three columns and two rows.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};
