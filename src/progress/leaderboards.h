#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Where the game's leaderboard scores go. A logging stand-in until the game-centre service is
// built; tests install a recorder.
namespace leaderboards {

constexpr std::string_view kZuanshiCount = "zuanshi_count";
constexpr std::string_view kKillEnemyCount = "kill_enemy_count";

void ReportScore(int64_t score, std::string_view leaderboard);

// Replaces the stand-in (an empty function restores it).
using Reporter = std::function<void(int64_t score, std::string_view leaderboard)>;
void SetReporter(Reporter reporter);

} // namespace leaderboards
