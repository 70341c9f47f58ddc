/*
 * Registers TForm with an empty body and adds nothing else.
 */
#include "platform/ui/TForm.h"

WZ_REGISTER(TForm) {}
