#include "platform/AdsAndroid.h"

#include "engine/core/Log.h"
#include "platform/RewardedVideoService.h"

AdsAndroid::AdsAndroid(AdsManager &manager, std::string rewardAdId, std::unique_ptr<RewardedVideoService> service)
    : adsManager(manager), _rewardAdId(std::move(rewardAdId)), _service(std::move(service)) {
    LoadRewardAd();
}

AdsAndroid::~AdsAndroid() = default;

void AdsAndroid::LoadRewardAd() {
    if (_hasVideo) {
        engine::Log::Error("广告已经加载");
        return;
    }
    if (_service)
        _service->LoadRewardVideoAd(_rewardAdId, *this);
}

bool AdsAndroid::ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback) {
    if (_hasVideo && _downloaded) {
        _finishCallback = std::move(finishCallback);
        _failedCallback = std::move(failedCallback);
        if (_service)
            _service->ShowRewardVideoAd();
        return true;
    }
    if (_hasVideo)
        engine::Log::Error("admob show video failedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailed");
    else
        engine::Log::Error("请先加载广告");
    if (failedCallback)
        failedCallback();
    return false;
}

void AdsAndroid::Update() {
    if (reload2) {
        reload2 = false;
        if (errorcount2 <= 10) {
            ++errorcount2;
            LoadRewardAd();
        }
    }
    if (done2) {
        done2 = false;
        _failedCallback = nullptr;
        LoadRewardAd();
    }
    if (reward) {
        reward = false;
        if (_finishCallback) {
            std::function<void()> finish = std::move(_finishCallback);
            _finishCallback = nullptr;
            finish();
        }
    }
}

void AdsAndroid::OnRewardError(int code, const std::string &message) {
    (void)code;
    engine::Log::Error("OnRewardError: " + message);
    reload2 = true;
}

void AdsAndroid::OnRewardVideoAdLoad() {
    engine::Log::Info("OnRewardVideoAdLoad");
    _hasVideo = true;
    _downloaded = false;
}

void AdsAndroid::OnRewardVideoCached() {
    engine::Log::Info("OnRewardVideoCached");
    if (_hasVideo)
        _downloaded = true;
}

void AdsAndroid::OnAdShow() { engine::Log::Info("rewardVideoAd show"); }

void AdsAndroid::OnAdVideoBarClick() { engine::Log::Info("rewardVideoAd bar click"); }

void AdsAndroid::OnAdClose() {
    engine::Log::Info("rewardVideoAd close");
    _hasVideo = false;
    _downloaded = false;
    done2 = true;
}

void AdsAndroid::OnVideoComplete() {
    engine::Log::Info("rewardVideoAd complete");
    reward = true;
}

void AdsAndroid::OnVideoError() { engine::Log::Error("rewardVideoAd error"); }

void AdsAndroid::OnRewardVerify(bool verify, int amount, const std::string &name) {
    engine::Log::Info(std::string("verify:") + (verify ? "True" : "False") + " amount:" + std::to_string(amount) +
                      " name:" + name);
}
