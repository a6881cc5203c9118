#pragma once

#include <string>

class RewardedVideoListener;

// The device's rewarded-video advertisement service as the driver uses it.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // Requests one video for the slot of that code id; the listener gets the reports.
    virtual void LoadRewardVideoAd(const std::string &codeId, RewardedVideoListener &listener) = 0;
    // Shows the loaded video full screen.
    virtual void ShowRewardVideoAd() = 0;
};
