#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/AdSlot.h"

class AdsManager;
class RewardedVideoService;

// The rewarded-video driver of AdsManager: keeps at most one loaded video in reserve, requests the
// next one after each video closes, and turns the service's reports into a reward callback.
//
// The service may report on a thread of its own. Its reports only go into a locked queue; the
// per-frame step drains it on the main thread, so the driver's state, the loads and the callbacks
// are all the main thread's. Each request has a listener of its own, so a late report of an old
// request cannot touch the video of a newer one.
class AdsAndroid {
public:
    // Keeps the slot (its code id is the setting's) and the service, then requests the first video.
    AdsAndroid(AdsManager &adsManager, AdSlot slot, std::unique_ptr<RewardedVideoService> service);
    ~AdsAndroid();
    AdsAndroid(const AdsAndroid &) = delete;
    AdsAndroid &operator=(const AdsAndroid &) = delete;

    // Requests one video; logs "广告已经加载" and requests nothing while one is held.
    void LoadRewardAd();
    // Shows the held video when it is downloaded, keeping both callbacks; otherwise logs, runs
    // failedCallback and returns false.
    bool ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback);
    // Per frame: applies the queued reports, then reloads after a failure (at most 11 times in a
    // run), loads the next video after a close, and runs the reward callback once.
    void Update();

    const std::string &RewardAdID() const { return _slot.codeId; }
    const AdSlot &slot() const { return _slot; }
    bool HasVideo() const { return _rewardAd != 0; }
    bool IsDownloaded() const { return _downloaded; }

private:
    struct Report;
    class ReportQueue;
    class RewardVideoAdListener;
    void Apply(const Report &report);
    RewardedVideoService &GetAdNative();

    AdsManager &adsManager;
    AdSlot _slot;
    std::shared_ptr<ReportQueue> _reports;
    // Requests are numbered from 1; _rewardAd is the request of the held video (0: none).
    uint64_t _request = 0;
    uint64_t _rewardAd = 0;
    uint64_t _shown = 0;
    bool _downloaded = false;
    // A cached report of the pending request that came before its loaded report.
    bool _cachedEarly = false;
    bool _adNative = false;
    std::function<void()> _finishCallback;
    std::function<void()> _failedCallback;
    bool reload2 = false;
    int errorcount2 = 0;
    bool done2 = false;
    bool reward = false;
    // Last: it goes first, so a service thread ends before the queue it reports to.
    std::unique_ptr<RewardedVideoService> _service;
};
