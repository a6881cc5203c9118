#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameCenterService.h"

namespace engine {
class SettingsStore;
class Time;
} // namespace engine

// The game centre of a build without a platform service: sign-in succeeds unless the setting
// "gamecenter_sign_in_fails" is 1, each leaderboard's best score is kept in the settings store and
// logged, and no achievement is known. Every callback comes on the next frame (in Update), on the
// main thread, as a real service's would come later.
class LocalGameCenter : public GameCenterService {
public:
    LocalGameCenter(engine::SettingsStore &settings, const engine::Time &time);

    bool IsAuthenticated() const override { return _signedIn; }
    void Authenticate(ResultCallback callback) override;
    void ReportScore(const std::string &leaderboardId, int64_t score, ResultCallback callback) override;
    void ReportProgress(const std::string &achievementId, double progress, ResultCallback callback) override;
    void LoadAchievements(AchievementsCallback callback) override;
    void ShowAchievementsUI() override {}
    void Update() override;

    // The best score kept for the leaderboard (0 when none).
    int64_t BestScore(const std::string &leaderboardId) const;

private:
    struct Pending {
        int64_t frame = 0;
        std::function<void()> run;
    };
    void Later(std::function<void()> run);

    engine::SettingsStore &_settings;
    const engine::Time &_time;
    bool _signedIn = false;
    std::vector<Pending> _pending;
};
