/*
 * Registers TCustomMaskEdit with an empty body, so it adds no published properties.
 */
#include "platform/ui/edit/TCustomMaskEdit.h"

WZ_REGISTER(TCustomMaskEdit) {}
