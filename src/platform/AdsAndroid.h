#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/RewardedVideoListener.h"

class AdsManager;
class RewardedVideoService;

// The rewarded-video driver of AdsManager: keeps at most one loaded video in reserve, requests the
// next one after each video closes, and turns the service's reports into a reward callback run by
// the per-frame step. The reports only set flags.
class AdsAndroid : public RewardedVideoListener {
public:
    // Keeps the slot id and the service, then requests the first video.
    AdsAndroid(AdsManager &adsManager, std::string rewardAdId, std::unique_ptr<RewardedVideoService> service);
    ~AdsAndroid() override;

    void LoadRewardAd();
    // Shows the held video when it is ready, keeping both callbacks; otherwise logs, runs
    // failedCallback and returns false.
    bool ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback);
    // Per frame: reloads after a failure (while fewer than 11 reloads followed failures in this
    // run), loads the next video after a close, and runs the reward callback once.
    void Update();

    void OnRewardError(int code, const std::string &message) override;
    void OnRewardVideoAdLoad() override;
    void OnRewardVideoCached() override;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError() override;
    void OnRewardVerify(bool verify, int amount, const std::string &name) override;

    const std::string &RewardAdID() const { return _rewardAdId; }
    bool HasVideo() const { return _hasVideo; }

private:
    AdsManager &adsManager;
    std::string _rewardAdId;
    bool _hasVideo = false;
    bool _downloaded = false;
    std::function<void()> _finishCallback;
    std::function<void()> _failedCallback;
    bool reload2 = false;
    int errorcount2 = 0;
    bool done2 = false;
    bool reward = false;
    std::unique_ptr<RewardedVideoService> _service;
};
