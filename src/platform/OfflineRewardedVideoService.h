#pragma once

#include "platform/RewardedVideoService.h"

// The stand-in service of a build without an advertisement network ("--ads off", the default):
// it talks to no network, and a request simply never fills, so no video is ever ready and no
// reward is granted.
class OfflineRewardedVideoService : public RewardedVideoService {
public:
    void LoadRewardVideoAd(const AdSlot &slot, std::shared_ptr<RewardedVideoListener> listener) override;
    void ShowRewardVideoAd() override {}

    int requests() const { return _requests; }

private:
    int _requests = 0;
};
