/*
 * Forwards scores and achievement progress to the installed game-centre service and logs what
 * comes back. Each request first checks that a service exists and the player is signed in. Answers
 * arrive through static handlers, so a late one needs no manager state.
 */
#include "platform/IOSGameCenterManager.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "data/TranslateConfig.h"
#include "engine/core/Log.h"

namespace {

const char *Text(bool value) {
    return value ? "True" : "False";
}

} // namespace

IOSGameCenterManager &IOSGameCenterManager::GetInstance() {
    // A function-local static: made once on first use, its creation already thread-safe.
    static IOSGameCenterManager instance;
    return instance;
}

// A score that arrives before sign-in has finished is not queued or sent again later.
void IOSGameCenterManager::ReportScore(const std::string &leaderboardId, int64_t score) {
    // Kept: one report per call, with no throttling; callers report every kill.
    if (SignedIn())
        _service->ReportScore(leaderboardId, score, &HandleScoreReported);
}

void IOSGameCenterManager::ReportProgress(const std::string &achievementId, double progress) {
    if (SignedIn())
        _service->ReportProgress(achievementId, progress, &HandleProgressReported);
}

void IOSGameCenterManager::ShowAchievements() {
    if (SignedIn())
        _service->ShowAchievementsUI();
}

// Runs whether or not the player is signed in, because a service may deliver the sign-in answer
// itself from this tick.
void IOSGameCenterManager::Update() {
    if (_service)
        _service->Update();
}

void IOSGameCenterManager::HandleScoreReported(bool success) {
    engine::Log::Info(std::string("*** HandleScoreReported: success = ") + Text(success));
}

void IOSGameCenterManager::HandleProgressReported(bool success) {
    engine::Log::Info(std::string("*** HandleProgressReported: success = ") + Text(success));
}

// The result is logged in both cases. The hint needs the notification bus, and is skipped when
// Main has none.
void IOSGameCenterManager::HandleAuthenticated(bool success) {
    engine::Log::Info(std::string("*** HandleAuthenticated: success = ") + Text(success));
    if (!success)
        if (NotificationManager *bus = Main::GetNotificationManager())
            bus->SendNotification(GlobalUIVariables::ShowHintTip, NotificationArgs{TranslateConfig::GetLValue(4014)});
}

// The count is logged even when success is false, so a failed load with an empty list logs 0.
void IOSGameCenterManager::HandleFriendsLoaded(bool success, const std::vector<std::string> &friends) {
    engine::Log::Info(std::string("*** HandleFriendsLoaded: success = ") + Text(success));
    // Only how many: the friends' profiles are theirs, not the log's.
    engine::Log::Info("* friends: " + std::to_string(friends.size()));
}

// An empty list leaves just the heading line in the log.
void IOSGameCenterManager::HandleAchievementsLoaded(const std::vector<GameCenterAchievement> &achievements) {
    engine::Log::Info("* HandleAchievementsLoaded");
    for (const GameCenterAchievement &achievement : achievements)
        engine::Log::Info("* achievement = " + achievement.id + " " + std::to_string(achievement.percentCompleted));
}

void IOSGameCenterManager::HandleAchievementDescriptionsLoaded(const std::vector<std::string> &descriptions) {
    engine::Log::Info("*** HandleAchievementDescriptionsLoaded");
    for (const std::string &description : descriptions)
        engine::Log::Info("* achievementDescription = " + description);
}
