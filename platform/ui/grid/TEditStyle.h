#pragma once
// The kind of in-place editor a grid gives a cell: a plain one, one with an ellipsis button, or
// one with a drop-down pick list.

#include "platform/core/Rtti.h"

WZ_ENUM(TEditStyle, esSimple, esEllipsis, esPickList)
