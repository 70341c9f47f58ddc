/*
 * Registers TForm; its registration block adds nothing of its own.
 */
#include "platform/ui/forms/TForm.h"

WZ_REGISTER(TForm) {}
