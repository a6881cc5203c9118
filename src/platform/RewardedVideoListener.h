#pragma once

#include <string>

// The reports of the rewarded-video service about one requested video. A service may deliver
// them on any thread of its own; the driver's listener only queues them for the main thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;

    // Loading: exactly one of a failure or a loaded video per request, and "cached" once the
    // loaded video can play (which some services report before "loaded").
    virtual void OnRewardError(int code, const std::string &message) = 0;
    virtual void OnRewardVideoAdLoad() = 0;
    virtual void OnRewardVideoCached() = 0;
    // Playback of the loaded video: "completed" before "closed" when it played to its end.
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerify(bool verify, int amount, const std::string &name) = 0;
};
