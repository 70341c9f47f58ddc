/*
 * Raises OnChange with the changed object itself as the sender.
 */
#include "platform/ui/graphics/TGraphicsObject.h"

#include "platform/core/TDispatchScope.h"

WZ_REGISTER(TGraphicsObject) {}

void TGraphicsObject::Changed() {
    RaiseEvent(OnChange, this);
}
