#include "tests/platform/core/Fixtures.h"

#include <gtest/gtest.h>
