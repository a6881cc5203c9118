#pragma once

#include <functional>
#include <memory>

class AdmobManager;
class AdsAndroid;
class RewardedVideoService;

namespace engine {
class SettingsStore;
}

// The advertisement facade the screens call: rewarded videos the player starts, through the
// driver over the device's advertisement service. The interstitial request and the random award
// offer do nothing. Main initialises its single instance last of the managers and ticks it every
// frame, fourth.
class AdsManager {
public:
    using ServiceFactory = std::function<std::unique_ptr<RewardedVideoService>()>;

    static AdsManager &GetInstance();

    AdsManager();
    ~AdsManager();
    AdsManager(const AdsManager &) = delete;
    AdsManager &operator=(const AdsManager &) = delete;

    // The service the next OnInit() makes (the "--ads" choice); empty: the offline stand-in.
    void SetServiceFactory(ServiceFactory factory) { _serviceFactory = std::move(factory); }
    // The game's start-up: the engine's settings, the AdmobManager instance and the chosen service.
    void OnInit();
    // Sets the stub's unit ids from the settings, then creates the driver over the service,
    // which requests the first video at once.
    void OnInit(engine::SettingsStore &settings, AdmobManager &admob, std::unique_ptr<RewardedVideoService> service);
    void Update();

    // Shows a ready video; finishCallback runs once, on a later frame, when it played to its
    // end. Nothing happens (beyond a logged line) when no video is ready.
    void ShowRewarded(std::function<void()> finishCallback);
    // Kept: screens ask for interstitials and award offers, and nothing is ever shown.
    void ShowInterstitialByPercent(int percent1) { (void)percent1; }
    void ShowInterstitial();
    void OpenAwardViewByPercent(int percent1, int pagevalue) { (void)percent1, (void)pagevalue; }

    // Null before OnInit.
    AdsAndroid *adsAndroid() const { return _adsAndroid.get(); }

private:
    std::unique_ptr<AdsAndroid> _adsAndroid;
    AdmobManager *_admob = nullptr;
    ServiceFactory _serviceFactory;
};
