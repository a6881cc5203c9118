// Test main: sequences rethrow their exceptions, and the log stays quiet unless a test fails.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SequenceScheduler.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    engine::SequenceScheduler::SetRethrowExceptions(true);
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
