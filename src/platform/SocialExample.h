#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "platform/GameCenterService.h"

// The scene component that signs the local player in to the game centre when the scene starts,
// then loads the player's achievements. It reports no achievement progress: nothing in the game
// earns one.
class SocialExample : public engine::Component {
public:
    void Start() override;

    static void ProcessAuthentication(bool success);
    static void ProcessLoadedAchievements(const std::vector<GameCenterAchievement> &achievements);
};
