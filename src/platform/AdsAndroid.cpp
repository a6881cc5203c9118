/*
 * Keeps one rewarded video loaded ahead of time, shows it on request and loads the next one when
 * it closes. The service's listeners only queue reports, from whichever thread; Update takes them
 * on its caller's thread, lets Apply turn them into state and flags, then acts on the flags. Each
 * load has its own number: _request is the latest load, _rewardAd the video now loaded and _shown
 * the one last played, and Apply compares these with a report's number to drop stale ones. Nothing
 * the service says takes effect until Update runs.
 */
#include "platform/AdsAndroid.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "platform/RewardedVideoListener.h"
#include "platform/RewardedVideoService.h"

// number is the error code for Error and the amount for Verify; text is the error message or the
// reward's name; flag is used by Verify alone.
struct AdsAndroid::Report {
    enum class Kind { Error, Loaded, Cached, Shown, BarClick, Closed, Completed, VideoError, Verify };
    Kind kind = Kind::Error;
    uint64_t request = 0;
    int number = 0;
    bool flag = false;
    std::string text;
};

// The reports of every request, in arrival order, from whichever thread sent them.
class AdsAndroid::ReportQueue {
public:
    void Push(Report report) {
        std::lock_guard<std::mutex> lock(_mutex);
        _reports.push_back(std::move(report));
    }
    std::vector<Report> TakeAll() {
        // The lock covers only the swap, so reports are applied without it; one pushed meanwhile
        // waits for the next Update.
        std::lock_guard<std::mutex> lock(_mutex);
        return std::exchange(_reports, {});
    }

private:
    std::mutex _mutex;
    std::vector<Report> _reports;
};

// The listener of one request: it only queues what it hears, tagged with its request. It holds
// the queue, not the driver, so a service thread that outlives the driver touches nothing freed.
class AdsAndroid::RewardVideoAdListener : public RewardedVideoListener {
public:
    RewardVideoAdListener(std::shared_ptr<ReportQueue> example, uint64_t request)
        : example(std::move(example)), _request(request) {}

    void OnRewardError(int code, const std::string &message) override { Push(Kind::Error, code, false, message); }
    void OnRewardVideoAdLoad() override { Push(Kind::Loaded); }
    void OnRewardVideoCached() override { Push(Kind::Cached); }
    void OnAdShow() override { Push(Kind::Shown); }
    void OnAdVideoBarClick() override { Push(Kind::BarClick); }
    void OnAdClose() override { Push(Kind::Closed); }
    void OnVideoComplete() override { Push(Kind::Completed); }
    void OnVideoError() override { Push(Kind::VideoError); }
    void OnRewardVerify(bool verify, int amount, const std::string &name) override {
        Push(Kind::Verify, amount, verify, name);
    }

private:
    using Kind = Report::Kind;
    void Push(Kind kind, int number = 0, bool flag = false, std::string text = {}) {
        example->Push(Report{kind, _request, number, flag, std::move(text)});
    }

    std::shared_ptr<ReportQueue> example;
    uint64_t _request;
};

AdsAndroid::AdsAndroid(AdsManager &manager, AdSlot slot, std::unique_ptr<RewardedVideoService> service)
    : adsManager(manager), _slot(std::move(slot)), _reports(std::make_shared<ReportQueue>()),
      _service(std::move(service)) {
    LoadRewardAd();
}

AdsAndroid::~AdsAndroid() = default;

// Creates the ad object once but asks for permission before every load. _service must not be null;
// LoadRewardAd checks that.
RewardedVideoService &AdsAndroid::GetAdNative() {
    if (!_adNative) {
        _service->CreateAdNative();
        _adNative = true;
    }
    _service->RequestPermissionIfNecessary();
    return *_service;
}

void AdsAndroid::LoadRewardAd() {
    if (HasVideo()) {
        engine::Log::Error("广告已经加载");
        return;
    }
    if (!_service)
        return;
    RewardedVideoService &loader = GetAdNative();
    // From here on, loading reports of earlier requests no longer match: with request 2 pending,
    // an error tagged 1 is ignored.
    ++_request;
    _cachedEarly = false;
    loader.LoadRewardVideoAd(_slot, std::make_shared<RewardVideoAdListener>(_reports, _request));
}

bool AdsAndroid::ShowVideo(std::function<void()> finishCallback, std::function<void()> failedCallback) {
    if (HasVideo() && _downloaded) {
        _finishCallback = std::move(finishCallback);
        _failedCallback = std::move(failedCallback);
        // Kept after the video closes, so a completion report arriving later still earns its
        // reward.
        _shown = _rewardAd;
        _service->ShowRewardVideoAd();
        return true;
    }
    // Kept: the player is told nothing when no video is ready.
    if (HasVideo())
        engine::Log::Error("admob show video failedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailedfailed");
    else
        engine::Log::Error("请先加载广告");
    // Runs before the return, so a caller that gets false has already had its failure callback.
    if (failedCallback)
        failedCallback();
    return false;
}

void AdsAndroid::Update() {
    for (const Report &report : _reports->TakeAll())
        Apply(report);
    if (reload2) {
        reload2 = false;
        // Kept: at most 11 reloads after failures in a run, each on the next frame; never reset.
        if (errorcount2 <= 10) {
            ++errorcount2;
            LoadRewardAd();
        }
    }
    if (done2) {
        done2 = false;
        // _finishCallback stays, since the completion may still be to come.
        _failedCallback = nullptr;
        LoadRewardAd();
    }
    if (reward) {
        reward = false;
        if (_finishCallback) {
            // Emptied before the call, so the callback may ask for the next video and store a new
            // one, and a repeated completion pays nothing.
            std::function<void()> finish = std::move(_finishCallback);
            _finishCallback = nullptr;
            finish();
        }
    }
}

void AdsAndroid::Apply(const Report &report) {
    using Kind = Report::Kind;
    // Loading reports count for the pending request only; playback reports for the video shown.
    const bool pending = report.request == _request;
    const bool shown = report.request == _shown;
    switch (report.kind) {
    case Kind::Error:
        if (pending && !HasVideo()) {
            engine::Log::Error("OnRewardError: " + report.text);
            // Only flagged: several errors in one batch lead to one reload.
            reload2 = true;
        }
        break;
    case Kind::Loaded:
        if (pending && !HasVideo()) {
            engine::Log::Info("OnRewardVideoAdLoad");
            _rewardAd = report.request;
            // Loaded and Cached may come in either order. Cached first sets _cachedEarly, which is
            // carried over here; Loaded first leaves _downloaded false until Cached arrives.
            _downloaded = _cachedEarly;
            _cachedEarly = false;
        }
        break;
    case Kind::Cached:
        if (pending) {
            engine::Log::Info("OnRewardVideoCached");
            if (_rewardAd == report.request)
                _downloaded = true;
            else if (!HasVideo())
                _cachedEarly = true;
        }
        break;
    case Kind::Shown:
        if (shown)
            engine::Log::Info("rewardVideoAd show");
        break;
    case Kind::BarClick:
        if (shown)
            engine::Log::Info("rewardVideoAd bar click");
        break;
    case Kind::Closed:
        if (shown && _rewardAd == report.request) {
            engine::Log::Info("rewardVideoAd close");
            _rewardAd = 0;
            _downloaded = false;
            done2 = true;
        }
        break;
    case Kind::Completed:
        if (shown) {
            engine::Log::Info("rewardVideoAd complete");
            // This alone triggers the finish callback; Verify is only logged.
            reward = true;
        }
        break;
    case Kind::VideoError:
        if (shown)
            engine::Log::Error("rewardVideoAd error");
        break;
    case Kind::Verify:
        if (shown)
            engine::Log::Info(std::string("verify:") + (report.flag ? "True" : "False") +
                              " amount:" + std::to_string(report.number) + " name:" + report.text);
        break;
    }
}
