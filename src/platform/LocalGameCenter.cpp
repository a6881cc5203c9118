/*
 * Answers game-centre requests locally by queuing each callback with the frame it was asked on and
 * running it from a later frame's update. Scores are written to the settings store at once; only
 * their answer waits. Sign-in is decided when its queued entry runs, not when it is asked for.
 */
#include "platform/LocalGameCenter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

std::string BestKey(const std::string &leaderboardId) {
    return std::string(SettingsKeys::gameCenterBestPrefix) + leaderboardId;
}

} // namespace

LocalGameCenter::LocalGameCenter(engine::SettingsStore &settings, const engine::Time &time)
    : _settings(settings), _time(time) {}

void LocalGameCenter::Later(std::function<void()> run) {
    _pending.push_back({_time.frameCount(), std::move(run)});
}

void LocalGameCenter::Update() {
    // Only what was asked for on an earlier frame; a callback that asks again waits a frame more.
    std::vector<Pending> due;
    // An entry queued on frame 10 stays during frame 10 (10 >= 10) and is due on frame 11. The
    // stable partition keeps callbacks in the order they were asked for.
    auto split = std::stable_partition(_pending.begin(), _pending.end(),
                                       [now = _time.frameCount()](const Pending &p) { return p.frame >= now; });
    // Due entries leave the queue before any runs, since a callback may call Later and grow
    // _pending.
    due.assign(std::make_move_iterator(split), std::make_move_iterator(_pending.end()));
    _pending.erase(split, _pending.end());
    for (Pending &p : due)
        if (p.run)
            p.run();
}

void LocalGameCenter::Authenticate(ResultCallback callback) {
    Later([this, callback = std::move(callback)] {
        // Set before the callback, which can therefore already rely on IsAuthenticated.
        _signedIn = _settings.GetInt(SettingsKeys::gameCenterSignInFails) != 1;
        if (callback)
            callback(_signedIn);
    });
}

int64_t LocalGameCenter::BestScore(const std::string &leaderboardId) const {
    // Kept as text: scores outgrow the store's int values.
    const std::string text = _settings.GetString(BestKey(leaderboardId));
    int64_t best = 0;
    // Missing, non-numeric or out-of-range text leaves best at 0.
    std::from_chars(text.data(), text.data() + text.size(), best);
    return best;
}

void LocalGameCenter::ReportScore(const std::string &leaderboardId, int64_t score, ResultCallback callback) {
    // After a best of 80, a score of 50 writes 80 again. With nothing stored, a negative score
    // gives a best of 0.
    const int64_t best = std::max(BestScore(leaderboardId), score);
    // The store's own result becomes the success flag of the later callback.
    const bool stored = _settings.SetString(BestKey(leaderboardId), std::to_string(best));
    engine::Log::Info("Game centre: " + leaderboardId + " score " + std::to_string(score) + ", best " +
                      std::to_string(best));
    Later([callback = std::move(callback), stored] {
        if (callback)
            callback(stored);
    });
}

void LocalGameCenter::ReportProgress(const std::string &achievementId, double progress, ResultCallback callback) {
    engine::Log::Info("Game centre: " + achievementId + " progress " + std::to_string(progress));
    Later([callback = std::move(callback)] {
        if (callback)
            callback(true);
    });
}

void LocalGameCenter::LoadAchievements(AchievementsCallback callback) {
    Later([callback = std::move(callback)] {
        if (callback)
            callback({});
    });
}
