/*
 * Signs in and then loads achievements through static callbacks, which hold no pointer to the
 * component; each request looks the service up anew and is skipped when there is none.
 */
#include "platform/SocialExample.h"

#include <string>

#include "engine/core/Log.h"
#include "platform/IOSGameCenterManager.h"

void SocialExample::Start() {
    if (GameCenterService *service = IOSGameCenterManager::GetInstance().service())
        service->Authenticate(&ProcessAuthentication);
}

// Achievements are requested only from here, so a failed sign-in ends the chain.
void SocialExample::ProcessAuthentication(bool success) {
    if (!success) {
        engine::Log::Info("Failed to authenticate");
        return;
    }
    engine::Log::Info("Authenticated, checking achievements");
    if (GameCenterService *service = IOSGameCenterManager::GetInstance().service())
        service->LoadAchievements(&ProcessLoadedAchievements);
}

void SocialExample::ProcessLoadedAchievements(const std::vector<GameCenterAchievement> &achievements) {
    if (achievements.empty())
        engine::Log::Info("Error: no achievements found");
    else
        engine::Log::Info("Got " + std::to_string(achievements.size()) + " achievements");
}
