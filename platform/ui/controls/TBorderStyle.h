#pragma once
// How a window's border is drawn and whether it can be sized; a control's border is bsNone or
// bsSingle of the same set.

#include "platform/core/Rtti.h"

WZ_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
using TBorderStyle = TFormBorderStyle;
