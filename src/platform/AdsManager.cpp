/*
 * Connects the game's ad calls to a rewarded-video driver and fills in its settings. Start-up
 * picks a service, copies the unit ids out of the settings store and builds the driver, which from
 * then on does its work inside the per-frame update. Before start-up, updates and show requests do
 * nothing.
 */
#include "platform/AdsManager.h"

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/runtime/Engine.h"
#include "platform/AdSlot.h"
#include "platform/AdmobManager.h"
#include "platform/AdsAndroid.h"
#include "platform/OfflineRewardedVideoService.h"

namespace {

// The shared empty failure action of the rewarded videos and the interstitial.
const std::function<void()> &Failed() {
    // Built once and returned by reference, so callers copy from one lasting object.
    static const std::function<void()> failed = [] {};
    return failed;
}

} // namespace

AdsManager &AdsManager::GetInstance() {
    static AdsManager instance;
    return instance;
}

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() = default;

void AdsManager::OnInit() {
    // A missing factory and a factory that returns null both end at the offline service, so the
    // driver is given a service either way.
    std::unique_ptr<RewardedVideoService> service = _serviceFactory ? _serviceFactory() : nullptr;
    if (!service)
        service = std::make_unique<OfflineRewardedVideoService>();
    OnInit(engine::Engine::Current().settings(), AdmobManager::GetInstance(), std::move(service));
}

void AdsManager::OnInit(engine::SettingsStore &settings, AdmobManager &admob,
                        std::unique_ptr<RewardedVideoService> service) {
    _admob = &admob;
    admob.interstitialID = settings.GetString(SettingsKeys::admobInterstitialUnitId);
    admob.videoID = settings.GetString(SettingsKeys::admobVideoUnitId);
    AdSlot slot;
    slot.codeId = settings.GetString(SettingsKeys::rewardVideoUnitId);
    slot.userId = settings.GetString(SettingsKeys::rewardVideoUserId, "user123");
    slot.mediaExtra = settings.GetString(SettingsKeys::rewardVideoMediaExtra, "media_extra");
    // The old driver goes first: its service may still run a thread that reports to it.
    _adsAndroid.reset();
    _adsAndroid = std::make_unique<AdsAndroid>(*this, std::move(slot), std::move(service));
}

void AdsManager::Update() {
    if (_adsAndroid)
        _adsAndroid->Update();
}

// Before OnInit the finish callback is dropped without being run.
void AdsManager::ShowRewarded(std::function<void()> finishCallback) {
    if (_adsAndroid)
        _adsAndroid->ShowVideo(std::move(finishCallback), Failed());
}

void AdsManager::ShowInterstitial() {
    if (!_admob)
        return;
    // Clears any finish callback left from earlier, so no reward can hang on an interstitial.
    _admob->_finishCallback = nullptr;
    _admob->_failedCallback = Failed();
}
