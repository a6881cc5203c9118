/*
 * Passes a score on to the game centre, swapping the argument order for its call.
 */
#include "progress/leaderboards.h"

#include <string>

#include "platform/IOSGameCenterManager.h"

namespace leaderboards {

void ReportScore(int64_t score, std::string_view leaderboard) {
    IOSGameCenterManager::GetInstance().ReportScore(std::string(leaderboard), score);
}

} // namespace leaderboards
