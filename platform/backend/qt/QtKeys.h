#pragma once
// Qt's key codes and modifiers in the layer's terms: virtual key codes and shift states.

#include "platform/ui/base/Geometry.h"
#include "platform/ui/base/Handles.h"
#include "platform/ui/base/ShiftState.h"

#include <Qt>

// The virtual key code (VK_*) of a Qt key; 0 for a key without one.
int QtKeyToVirtualKey(int QtKey, Qt::KeyboardModifiers Modifiers);
TShiftState QtShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons);
