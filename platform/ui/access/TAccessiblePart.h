#pragma once
// A thing inside a control that is no control of its own (a grid's cell, an editor's button, a
// list's item), as assistive technology sees it.

#include "platform/rtl/String.h"
#include "platform/ui/access/TAccessibleRole.h"
#include "platform/ui/access/TAccessibleStates.h"
#include "platform/ui/base/Geometry.h"

struct TAccessiblePart {
    TAccessibleRole Role = TAccessibleRole::Cell;
    String Name;
    String Description;
    TAccessibleStates States;
    TRect Bounds;           // screen coordinates
    bool Pressable = false; // the control's Press(part) does what a click on it does
};
