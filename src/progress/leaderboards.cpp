#include "progress/leaderboards.h"

#include <string>

#include "engine/Log.h"

namespace leaderboards {

namespace {

Reporter &Current() {
    static Reporter reporter;
    return reporter;
}

} // namespace

void ReportScore(int64_t score, std::string_view leaderboard) {
    if (Current()) {
        Reporter reporter = Current();
        reporter(score, leaderboard);
        return;
    }
    engine::Log::Info("Leaderboard " + std::string(leaderboard) + ": " + std::to_string(score));
}

void SetReporter(Reporter reporter) {
    Current() = std::move(reporter);
}

} // namespace leaderboards
