/*
 * Keeps two unit ids and a pair of callbacks, and answers a video request at once by logging an
 * error and running the failed callback. Update is driven by flags: bCall opens it, and rewardCall
 * decides whether the finish callback runs.
 */
#include "platform/AdmobManager.h"

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"

AdmobManager &AdmobManager::GetInstance() {
    static AdmobManager instance;
    return instance;
}

void AdmobManager::OnInit(engine::SettingsStore &settings) {
    interstitialID = settings.GetString(SettingsKeys::admobInterstitialUnitId);
    videoID = settings.GetString(SettingsKeys::admobVideoUnitId);
}

void AdmobManager::ShowInterstitial(std::function<void()> callback, std::function<void()> failedCallback) {
    _finishCallback = std::move(callback);
    _failedCallback = std::move(failedCallback);
}

void AdmobManager::ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback) {
    (void)finishCallback;
    engine::Log::Error("admob show video failedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailed");
    if (failedCallback)
        failedCallback();
}

void AdmobManager::Update() {
    // A reward flagged without bCall is kept and waits here until bCall is set.
    if (!bCall)
        return;
    if (rewardCall) {
        rewardCall = false;
        // A copy runs: the callback may ask for the next advertisement, which replaces it.
        if (std::function<void()> finish = _finishCallback)
            finish();
    }
    bCall = false;
}
