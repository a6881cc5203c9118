#pragma once

#include <string>

// The reports of the rewarded-video service about one requested video. A service adapter
// delivers them on the main thread (the driver's flags are not synchronised).
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    // Loading: exactly one of a failure or a loaded video per request, then "cached" once the
    // loaded video can play.
    virtual void OnRewardError(int code, const std::string &message) = 0;
    virtual void OnRewardVideoAdLoad() = 0;
    virtual void OnRewardVideoCached() = 0;
    // Playback: "completed" before "closed" when the video played to its end.
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool verify, int amount, const std::string &name) = 0;
};
