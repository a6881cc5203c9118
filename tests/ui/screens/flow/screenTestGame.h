#pragma once

// The flow screens' tests run on the shared screen harness.
#include "support/ScreenFixture.h"

namespace test {

using ScreenTestGame = ScreenFixture;

} // namespace test
