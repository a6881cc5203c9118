#pragma once

#include <cstdint>
#include <string_view>

// Where the game's leaderboard scores go: the game centre (IOSGameCenterManager), which drops
// them while the player is signed out.
namespace leaderboards {

constexpr std::string_view kZuanshiCount = "zuanshi_count";
constexpr std::string_view kKillEnemyCount = "kill_enemy_count";

void ReportScore(int64_t score, std::string_view leaderboard);

} // namespace leaderboards
