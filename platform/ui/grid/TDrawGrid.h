#pragma once
// A grid whose cells its owner paints (OnDrawCell).

#include "platform/ui/grid/TCustomGrid.h"

class TDrawGrid : public TCustomGrid {
    WZ_CLASS(TDrawGrid, TCustomGrid)

public:
    explicit TDrawGrid(TComponent* AOwner) : TCustomGrid(AOwner) {}
};
