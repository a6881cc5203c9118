#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/AdSlot.h"
#include "platform/RewardedVideoService.h"

// How the scripted service answers one request.
enum class AdOutcome {
    Fail,       // "fail": the request fails
    Filled,     // "filled": the video loads but never finishes downloading
    Completed,  // "completed": it loads and downloads; shown, it plays to its end and closes
    ClosedEarly // "closed early": it loads and downloads; shown, the player closes it at once
};

// A rewarded-video service for tests and for "--ads script:FILE": each request is answered by the
// next outcome of its script (a request past the end is never answered), and a test may send any
// single report itself with Emit. With fromWorkerThread every report comes from a thread of the
// service's own, as a device service's may; WaitIdle joins it.
class ScriptedRewardedVideoService : public RewardedVideoService {
public:
    explicit ScriptedRewardedVideoService(std::vector<AdOutcome> script = {}, bool fromWorkerThread = false);
    ~ScriptedRewardedVideoService() override;

    // A JSON list of outcome names, at most kMaxScriptEntries; null (logged with the path) when the
    // text is not such a list.
    static std::optional<std::vector<AdOutcome>> ParseScript(std::string_view text, const std::string &path);
    // The file read and parsed; null (logged with the path) when it cannot be read, is larger than
    // kMaxScriptBytes or does not parse.
    static std::optional<std::vector<AdOutcome>> ReadScriptFile(const std::filesystem::path &path);
    static constexpr size_t kMaxScriptEntries = 1000;
    static constexpr size_t kMaxScriptBytes = 64 * 1024;

    void LoadRewardVideoAd(const AdSlot &slot, std::shared_ptr<RewardedVideoListener> listener) override;
    void ShowRewardVideoAd() override;

    // Sends one report to the latest request's listener (from the worker thread, when set).
    void Emit(std::function<void(RewardedVideoListener &)> report);
    // Waits until the worker thread has sent everything it was given.
    void WaitIdle();

    int requests() const { return _requests; }
    int shows() const { return _shows; }
    const AdSlot &lastSlot() const { return _lastSlot; }

private:
    void Send(std::shared_ptr<RewardedVideoListener> listener, std::function<void(RewardedVideoListener &)> report);

    std::vector<AdOutcome> _script;
    bool _fromWorkerThread;
    int _requests = 0;
    int _shows = 0;
    AdSlot _lastSlot;
    std::shared_ptr<RewardedVideoListener> _listener;
    std::optional<AdOutcome> _heldOutcome;
    std::thread _worker;
};
