#include "platform/core/TStringList.h"

#include <gtest/gtest.h>
