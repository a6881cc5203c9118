#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One achievement as the game-centre service lists it.
struct GameCenterAchievement {
    std::string id;
    double percentCompleted = 0.0;
};

// The platform's game-centre service as the game uses it: sign-in, leaderboard scores,
// achievement progress. Results come back through the callbacks, on the main thread.
class GameCenterService {
public:
    using ResultCallback = std::function<void(bool success)>;
    using AchievementsCallback = std::function<void(const std::vector<GameCenterAchievement> &achievements)>;

    virtual ~GameCenterService() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(ResultCallback callback) = 0;
    virtual void ReportScore(const std::string &leaderboardId, int64_t score, ResultCallback callback) = 0;
    virtual void ReportProgress(const std::string &achievementId, double progress, ResultCallback callback) = 0;
    virtual void LoadAchievements(AchievementsCallback callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    // Once per frame, from Main: a service that answers through the frame loop does it here.
    virtual void Update() {}
};
