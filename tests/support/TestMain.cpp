// Test main: sequences rethrow their exceptions, the log stays quiet unless a test fails, and SDL
// uses its dummy video and audio drivers unless the environment names others.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/SequenceScheduler.h"

int main(int argc, char **argv) {
    // ctest's environment list loses all but its first entry through test discovery, so the drivers
    // are chosen here for every way of running the tests.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    engine::SequenceScheduler::SetRethrowExceptions(true);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
