/*
 * Empty bodies let callers make both calls on every system.
 */
#include "platform/os/Console.h"

void PrepareStandardStreams() {}

void UseParentConsole() {}
