/*
 * Passes a change on to OnChange when a handler is set.
 */
#include "platform/ui/TGraphicsObject.h"

WZ_REGISTER(TGraphicsObject) {}

void TGraphicsObject::Changed() {
    if (OnChange)
        OnChange(this);
}
