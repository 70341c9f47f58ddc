#pragma once
// How a bevel is cut and drawn, and along which sides of a rectangle.

#include "platform/core/Rtti.h"
#include "platform/core/TSet.h"

WZ_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
WZ_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat)
WZ_ENUM(TBevelEdge, beLeft, beTop, beRight, beBottom)
using TBevelEdges = TSet<TBevelEdge>;
inline constexpr TBevelEdges beAllEdges{beLeft, beTop, beRight, beBottom};
