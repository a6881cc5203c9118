#pragma once

#include <functional>
#include <string>

namespace engine {
class SettingsStore;
}

// A dormant advertisement stub with unit ids and callbacks: it talks to no network, its video
// request always fails and nothing sets its call flags. Main ticks its single instance every
// frame, last.
class AdmobManager {
public:
    static AdmobManager &GetInstance();

    // Reads the unit ids from the settings (empty when the operator set none).
    void OnInit(engine::SettingsStore &settings);
    // Only keeps the two callbacks.
    void ShowInterstitial(std::function<void()> callback, std::function<void()> failedCallback);
    // Logs the failure and runs failedCallback.
    void ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback);
    // When a call was flagged: runs the finish callback once a reward was flagged too.
    void Update();

    std::string interstitialID;
    std::string videoID;
    std::function<void()> _finishCallback;
    std::function<void()> _failedCallback;
    bool rewardCall = false;
    bool bCall = false;
    bool _isReloading = false;
};
