/*
 * Lets either side of a copy supply the code: Assign hands over to the source's AssignTo, whose
 * base version raises.
 */
#include "platform/core/TPersistent.h"

WZ_REGISTER(TPersistent) {}

void TPersistent::Assign(const TPersistent* Source) {
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) const {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " + Dest->ClassName());
}

void TPersistent::DefineProperties(TFiler*) {}
