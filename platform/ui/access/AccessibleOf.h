#pragma once
// The describer of a control: the one of its most derived class that has one, a plain panel for
// any other control.

#include "platform/ui/access/TAccessible.h"

#include <memory>

std::unique_ptr<TAccessible> AccessibleOf(TControl& Control);
