#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameCenterService.h"

// The game's reports to the game-centre service: leaderboard scores and achievement progress,
// sent only while the local player is signed in (otherwise dropped without a word); results are
// only logged. Main installs the service (the local stand-in) and ticks it each frame.
class IOSGameCenterManager {
public:
    static IOSGameCenterManager &GetInstance();

    void SetService(std::unique_ptr<GameCenterService> service) { _service = std::move(service); }
    // Null while none is installed.
    GameCenterService *service() const { return _service.get(); }

    void ReportScore(const std::string &leaderboardId, int64_t score);
    void ReportProgress(const std::string &achievementId, double progress);
    void ShowAchievements();
    void ShowLeaderboard() {}
    void Start() {}
    // Main's frame tick: the service's callbacks.
    void Update();

    // Result callbacks; they only log "*** Handle...: success = True" or "False".
    static void HandleScoreReported(bool success);
    static void HandleProgressReported(bool success);
    // Callbacks nothing registers. A failed sign-in also shows hint text 4014.
    static void HandleAuthenticated(bool success);
    static void HandleFriendsLoaded(bool success, const std::vector<std::string> &friends);
    static void HandleAchievementsLoaded(const std::vector<GameCenterAchievement> &achievements);
    static void HandleAchievementDescriptionsLoaded(const std::vector<std::string> &descriptions);

private:
    bool SignedIn() const { return _service && _service->IsAuthenticated(); }

    std::unique_ptr<GameCenterService> _service;
};
