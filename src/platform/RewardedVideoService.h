#pragma once

#include <memory>

struct AdSlot;
class RewardedVideoListener;

// The device's rewarded-video advertisement service as the driver uses it. All calls come from
// the main thread; the reports may come back on any thread.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    // The loader, made once before the first request.
    virtual void CreateAdNative() {}
    // Asked before every use of the loader; the driver does not look at the answer.
    virtual void RequestPermissionIfNecessary() {}
    // Requests one video for the slot; the listener gets the reports of that request and of the
    // playback of the video it loads, and is kept as long as the service needs it.
    virtual void LoadRewardVideoAd(const AdSlot &slot, std::shared_ptr<RewardedVideoListener> listener) = 0;
    // Shows the last loaded video full screen.
    virtual void ShowRewardVideoAd() = 0;
};
